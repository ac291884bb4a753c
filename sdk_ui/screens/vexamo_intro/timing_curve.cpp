#include "screens/vexamo_intro/timing_curve.h"

#include <cmath>

namespace sdkui {
namespace {

// One coordinate of the curve at parameter t, for control values a and b (ends at 0 and 1).
double bezier(double a, double b, double t) {
  const double u = 1 - t;
  return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

double bezierSlope(double a, double b, double t) {
  const double u = 1 - t;
  return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
}

constexpr double kTolerance = 1e-9;
constexpr int kNewtonSteps = 8;
constexpr int kBisectionSteps = 60;

}  // namespace

double TimingCurve::at(double x) const {
  if (!(x > 0)) return 0;  // also for NaN
  if (x >= 1) return 1;
  // With both control x in [0, 1] the curve's x grows with t, so t for x is unique. Newton's
  // method finds it in a few steps; where the slope is flat, bisection takes over.
  double t = x;
  for (int i = 0; i < kNewtonSteps; ++i) {
    const double error = bezier(x1, x2, t) - x;
    if (std::fabs(error) < kTolerance) return bezier(y1, y2, t);
    const double slope = bezierSlope(x1, x2, t);
    if (std::fabs(slope) < 1e-6) break;
    t -= error / slope;
    if (t < 0 || t > 1) break;
  }
  double low = 0;
  double high = 1;
  t = x;
  for (int i = 0; i < kBisectionSteps; ++i) {
    const double value = bezier(x1, x2, t);
    if (std::fabs(value - x) < kTolerance) break;
    (value < x ? low : high) = t;
    t = (low + high) / 2;
  }
  return bezier(y1, y2, t);
}

}  // namespace sdkui
