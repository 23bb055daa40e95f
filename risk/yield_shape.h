#pragma once

// The shape of a yield around its expected value: a monotone map of a
// standard normal Z to a variable of mean 0, variance 1 and the given
// skewness, so a unit's yield is expected x (1 + variability x shape(Z)).
// Skewness 0 is the normal itself. Any other skewness is a lognormal,
// shifted and scaled to mean 0 and variance 1, and mirrored for a skewness
// below 0: bounded above (a yield has a best year) with a long tail below (a
// drought can take most of it). Being a map of Z, the shapes keep the
// normals' correlations in the rank order they are drawn.
class yield_shape {
public:
    explicit yield_shape(double skewness);

    double operator()(double z) const {
        if (log_scale_ == 0.0)
            return z;
        return (exponential(z) - centre_) * scale_;
    }

    double skewness() const { return skewness_; }

private:
    double exponential(double z) const;

    double skewness_ = 0.0;
    double log_scale_ = 0.0; // the lognormal's sigma, times -1 for a skewness below 0
    double centre_ = 0.0;    // its mean
    double scale_ = 1.0;     // 1 / its standard deviation, times -1 for a skewness below 0
};
