// Placeholder until the table generator lands: emits an empty data set.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out)
        return 1;
    std::fputs("#include \"county/reference_data.h\"\n"
               "const reference_data& builtin_reference_data() { static const reference_data data; return data; }\n",
               out);
    std::fclose(out);
    return 0;
}
