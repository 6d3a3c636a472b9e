#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"
#include "KOROlvVector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The kernel routines of the minimum distances, the same-tangent extraction and the corner. They
// compute nothing of their own: each answers what a fixture scripted (KOROlvScriptedCall), checked
// against the caller's arguments and buffers before anything is written.

namespace
{
// Scripts hold a little more than any answer needs, so that an oversized answer is seen and refused.
constexpr int kScriptRoom = 32;

bool KnownElements(int iModel, std::initializer_list<int> iElements, int& oCode)
{
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return false;
  }
  for (int element : iElements)
    if (!model.FindElement(element))
    {
      oCode = KOROlvCode::UnknownElement;
      return false;
    }
  return true;
}

void Convert(const char* iRoutine, const int& iModel, const int& iElement, int& oConverted, int& oCode)
{
  std::array<int, kScriptRoom> integers{};
  KOROlvScriptedCall(iRoutine, integers.data(), kScriptRoom, nullptr, 0, oCode);
  if (oCode != KOROlvCode::Ok || !KnownElements(iModel, {iElement}, oCode))
    return;
  oConverted = integers[0] ? integers[0] : iElement;
}
} // namespace

void gsoipp(const int& iModel, const int& iFirst, const int& iSecond, double& oDistance, int& oPoint1, int& oPoint2,
            int& oCode)
{
  std::array<int, kScriptRoom> integers{};
  std::array<double, kScriptRoom> reals{};
  KOROlvScriptedCall("gsoipp", integers.data(), kScriptRoom, reals.data(), kScriptRoom, oCode);
  if (oCode != KOROlvCode::Ok || !KnownElements(iModel, {iFirst, iSecond}, oCode))
    return;
  if (!std::isfinite(reals[0]) || reals[0] < 0.0)
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  oDistance = reals[0];
  oPoint1 = integers[0];
  oPoint2 = integers[1];
}

void yssptl(const int& iElement, const double& iX, const double& iY, const double& iZ, int& oCount, int* oArcs,
            double* oLocals, int& oCode)
{
  constexpr int kRoom = 12;
  std::array<int, kScriptRoom> integers{};
  std::array<double, kScriptRoom> reals{};
  KOROlvScriptedCall("yssptl", integers.data(), kScriptRoom, reals.data(), kScriptRoom, oCode);
  if (oCode != KOROlvCode::Ok)
    return;
  const double direction[3] = {iX, iY, iZ};
  if (!KOROlvModel::Instance().FindElement(iElement))
  {
    oCode = KOROlvCode::UnknownElement;
    return;
  }
  if (!KOROlvFinite(direction, 3))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  // The answer: the count first, then the arcs of the points given back, with their parameters.
  const int count = integers[0];
  const int written = std::min(count, kRoom);
  if (count < 0 || written >= kScriptRoom || !oArcs || !oLocals)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  std::copy_n(integers.begin() + 1, written, oArcs);
  std::copy_n(reals.begin(), written, oLocals);
  oCount = count;
}

void gsctln(const int& iModel, const int& iElement, int& oConverted, int& oCode)
{
  Convert("gsctln", iModel, iElement, oConverted, oCode);
}

void gsctka(const int& iModel, const int& iElement, int& oConverted, int& oCode)
{
  Convert("gsctka", iModel, iElement, oConverted, oCode);
}

void gsobcc(const int& iModel, const int& iFirst, const int& iSecond, const double& iRadius, const int& iNear,
            int& oCircle, int& oArc1, double& oLocal1, int& oArc2, double& oLocal2, int& oCode)
{
  std::array<int, kScriptRoom> integers{};
  std::array<double, kScriptRoom> reals{};
  KOROlvScriptedCall("gsobcc", integers.data(), kScriptRoom, reals.data(), kScriptRoom, oCode);
  if (oCode != KOROlvCode::Ok || !KnownElements(iModel, {iFirst, iSecond, iNear}, oCode))
    return;
  if (!std::isfinite(iRadius) || iRadius <= 0.0 || !KOROlvFinite(reals.data(), 2))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  oCircle = integers[0];
  oArc1 = integers[1];
  oArc2 = integers[2];
  oLocal1 = reals[0];
  oLocal2 = reals[1];
}

void ynvvvv(const double* iA, const double* iB, double* oNormal, int& oCode)
{
  if (KOROlvInjected("ynvvvv", oCode))
    return;
  if (!iA || !iB || !oNormal || !KOROlvFinite(iA, 3) || !KOROlvFinite(iB, 3))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const KOROlvVec a = KOROlvAt(iA);
  const KOROlvVec b = KOROlvAt(iB);
  const KOROlvVec normal = KOROlvCross(a, b);
  const double length = KOROlvNorm(normal);
  if (!(length > 1e-12 * KOROlvNorm(a) * KOROlvNorm(b)) || length == 0.0)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  oNormal[0] = normal.x / length;
  oNormal[1] = normal.y / length;
  oNormal[2] = normal.z / length;
}

void ynvivv(const double* iNormal, const double* iReference, const double* iVector, double& oAngle, int& oCode)
{
  if (KOROlvInjected("ynvivv", oCode))
    return;
  if (!iNormal || !iReference || !iVector || !KOROlvFinite(iNormal, 3) || !KOROlvFinite(iReference, 3) ||
      !KOROlvFinite(iVector, 3))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const KOROlvVec normal = KOROlvAt(iNormal);
  const KOROlvVec reference = KOROlvAt(iReference);
  const KOROlvVec vector = KOROlvAt(iVector);
  const double along = KOROlvDot(reference, vector);
  const double across = KOROlvDot(KOROlvCross(reference, vector), normal);
  if (along == 0.0 && across == 0.0)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  const double angle = std::atan2(across, along);
  oAngle = angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}
