#include "QuadricPairs/KORTrackGroups.h"

#include "KORMathIntervalND.h"

#include <algorithm>
#include <cmath>

namespace
{
// The marching's own constants: its largest turn per step; a group moving less than 1e-3 of its share of a step, or
// along a tangent under 1e-9, keeps no direction.
constexpr double kGroupMaxTurn = 0.35;
constexpr double kGroupStill = 1e-3;
constexpr double kGroupNoDirection = 1e-9;
// The marched points lie within a few 1e-9 of the exact ones: decisions this near their bounds are not sure.
constexpr double kDecisionRelative = 1e-6;
constexpr double kDecisionAbsolute = 1e-8;
} // namespace

bool KORTrackDecisionUnsure(double iValue, double iLimit)
{
  return std::fabs(iValue - iLimit) <= kDecisionRelative * std::fabs(iLimit) + kDecisionAbsolute;
}

bool KORTrackGroupsAccept(const KORMathIntervalND& iBox, double iMaxStep, double iDeflection, const double* iFrom,
                          const double* iTo, const double* iTangent, const double* iNewTangent, double iStep,
                          double& oNext, bool* ioUnsure)
{
  const double width = iBox.Width();
  oNext = HUGE_VAL;
  bool unsure = false;
  for (int g = 0; g < 2; ++g)
  {
    const int first = 2 * g;
    const double share =
        std::max(iBox.GetMax(first) - iBox.GetMin(first), iBox.GetMax(first + 1) - iBox.GetMin(first + 1)) / width;
    const double chord = std::sqrt((iFrom[first] - iTo[first]) * (iFrom[first] - iTo[first]) +
                                   (iFrom[first + 1] - iTo[first + 1]) * (iFrom[first + 1] - iTo[first + 1]));
    const double along = std::hypot(iTangent[first], iTangent[first + 1]);
    unsure = unsure || KORTrackDecisionUnsure(chord, kGroupStill * share * iStep);
    if (!(chord > kGroupStill * share * iStep) || !(along > kGroupNoDirection))
      continue;
    const double largest = iMaxStep * share;
    double longest = largest;
    if (iNewTangent)
    {
      const double newAlong = std::hypot(iNewTangent[first], iNewTangent[first + 1]);
      unsure = unsure || KORTrackDecisionUnsure(along, kGroupNoDirection) ||
               KORTrackDecisionUnsure(newAlong, kGroupNoDirection);
      if (!(newAlong > kGroupNoDirection))
        continue;
      const double cosine =
          (iTangent[first] * iNewTangent[first] + iTangent[first + 1] * iNewTangent[first + 1]) / (along * newAlong);
      const double turn = std::acos(std::clamp(cosine, -1.0, 1.0));
      unsure = unsure || KORTrackDecisionUnsure(turn, kGroupMaxTurn) ||
               KORTrackDecisionUnsure(chord * turn / 8.0, 2.0 * iDeflection) ||
               KORTrackDecisionUnsure(chord, largest * (1.0 + 1e-9));
      if (ioUnsure)
        *ioUnsure = *ioUnsure || unsure;
      if (turn > kGroupMaxTurn || chord * turn / 8.0 > 2.0 * iDeflection)
        return false;
      if (turn > 0.0)
        longest = std::min(0.9 * std::sqrt(8.0 * iDeflection * chord / turn), largest);
    }
    if (ioUnsure)
      *ioUnsure = *ioUnsure || unsure || KORTrackDecisionUnsure(chord, largest * (1.0 + 1e-9));
    if (chord > largest * (1.0 + 1e-9))
      return false;
    oNext = std::min(oNext, longest * iStep / chord);
  }
  return true;
}
