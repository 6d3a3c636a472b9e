#ifndef KORFEAxisRange_h
#define KORFEAxisRange_h

// Readable limits of an axis range.
class KORFEAxisRange
{
public:
  // The least 10^k x {1, 2, 5} not below a tenth of the range; 1 for an empty or non-finite range.
  static double Step(double iMin, double iMax);
  // Widens [ioMin, ioMax] outward to multiples of its step. A range narrower than 1e-12 max(1, |min|)
  // becomes [min - 1, min + 1]; swapped limits are put in order first; non-finite limits give [0, 1].
  static void RoundOutward(double& ioMin, double& ioMax);
};

#endif
