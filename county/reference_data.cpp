#include "county/reference_data.h"
