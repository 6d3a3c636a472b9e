#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvRoutineSupport.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kDegreeToRadian = std::numbers::pi / 180.0;
// The chain through which a description is rewritten: the element itself.
constexpr int kDescriptionChain = 122;

double Norm3(const double* iV) { return std::sqrt(iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2]); }

// Writes a new element of the model: its number, or 0 with the code set.
void Write(const int& iModel, int iType, int iSubtype, std::vector<double> iDescription, std::vector<double> iLimits,
           int& oElement, int& oCode)
{
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  KOROlvElement element;
  element.type = iType;
  element.subtype = iSubtype;
  element.blocks[2] = std::move(iDescription);
  if (!iLimits.empty())
    element.blocks[3] = std::move(iLimits);
  const int number = model.AddElement(iModel, std::move(element));
  model.FindElement(number)->chains[kDescriptionChain] = number;
  oElement = number;
  oCode = KOROlvCode::Ok;
}

// A conic's description from a placement (rows: origin_i, D1_i, D2_i) and an origin.
bool ConicFrame(const double* iPlacement, const double* iOrigin, std::vector<double>& oDescription)
{
  if (!iPlacement || !iOrigin || !KOROlvFinite(iPlacement, 9) || !KOROlvFinite(iOrigin, 3))
    return false;
  const double d1[3] = {iPlacement[1], iPlacement[4], iPlacement[7]};
  const double d2[3] = {iPlacement[2], iPlacement[5], iPlacement[8]};
  if (!(Norm3(d1) > 0.0) || !(Norm3(d2) > 0.0))
    return false;
  oDescription.assign(14, 0.0);
  for (int i = 0; i < 3; ++i)
  {
    oDescription[static_cast<size_t>(i)] = d1[i];
    oDescription[static_cast<size_t>(3 + i)] = d2[i];
    oDescription[static_cast<size_t>(6 + i)] = iOrigin[i];
  }
  return true;
}
} // namespace

void giwpt(const int& iModel, const double* iXYZ, int& oElement, int& oCode)
{
  if (KOROlvInjected("giwpt", oCode))
    return;
  if (!iXYZ || !KOROlvFinite(iXYZ, 3))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  Write(iModel, 1, 1, {iXYZ[0], iXYZ[1], iXYZ[2]}, {}, oElement, oCode);
}

void giwln(const int& iModel, const double* iData, int& oElement, int& oCode)
{
  if (KOROlvInjected("giwln", oCode))
    return;
  if (!iData || !KOROlvFinite(iData, 8))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (!(Norm3(iData + 2) > 0.0) || iData[0] > iData[1])
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  Write(iModel, 2, 1, {iData[2], iData[3], iData[4], iData[5], iData[6], iData[7]}, {iData[0], iData[1], 0.0},
        oElement, oCode);
}

void giwcir(const int& iModel, const double* iPlacement, const double* iOrigin, const double& iRadius,
            const double& iStart, const double& iEnd, int& oElement, int& oCode)
{
  if (KOROlvInjected("giwcir", oCode))
    return;
  std::vector<double> description;
  if (!ConicFrame(iPlacement, iOrigin, description) || !std::isfinite(iRadius) || !std::isfinite(iStart) ||
      !std::isfinite(iEnd))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (iRadius < 0.0 || iStart > iEnd)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  description[10] = iRadius;
  Write(iModel, 20, 1, std::move(description), {0.0, iStart * kDegreeToRadian, iEnd * kDegreeToRadian}, oElement,
        oCode);
}

void giwell(const int& iModel, const double* iPlacement, const double* iOrigin, const double& iMajor,
            const double& iMinor, const double& iAngle, const double& iStart, const double& iEnd, int& oElement,
            int& oCode)
{
  if (KOROlvInjected("giwell", oCode))
    return;
  std::vector<double> description;
  if (!ConicFrame(iPlacement, iOrigin, description) || !std::isfinite(iMajor) || !std::isfinite(iMinor) ||
      !std::isfinite(iAngle) || !std::isfinite(iStart) || !std::isfinite(iEnd))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  // The major axis first: an eccentricity is real only then.
  if (!(iMajor > 0.0) || iMinor < 0.0 || iMinor > iMajor || iStart > iEnd)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  const double ratio = iMinor / iMajor;
  description[9] = std::sqrt(1.0 - ratio * ratio);
  description[10] = iMajor;
  description[13] = iAngle;
  Write(iModel, 21, 1, std::move(description), {0.0, iStart * kDegreeToRadian, iEnd * kDegreeToRadian}, oElement,
        oCode);
}

void gcwpln(const int& iModel, const double* iOrigin, const double* iFirst, const double* iSecond, int& oElement,
            int& oCode)
{
  if (KOROlvInjected("gcwpln", oCode))
    return;
  if (!iOrigin || !iFirst || !iSecond || !KOROlvFinite(iOrigin, 3) || !KOROlvFinite(iFirst, 3) ||
      !KOROlvFinite(iSecond, 3))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const double cross[3] = {iFirst[1] * iSecond[2] - iFirst[2] * iSecond[1],
                           iFirst[2] * iSecond[0] - iFirst[0] * iSecond[2],
                           iFirst[0] * iSecond[1] - iFirst[1] * iSecond[0]};
  if (!(Norm3(cross) > 0.0))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  Write(iModel, 4, 1,
        {iOrigin[0], iOrigin[1], iOrigin[2], iFirst[0], iFirst[1], iFirst[2], iSecond[0], iSecond[1], iSecond[2]}, {},
        oElement, oCode);
}

void giwtra(const int& iModel, const int&, const char&, const double* iValues, int& oElement, int& oCode)
{
  if (KOROlvInjected("giwtra", oCode))
    return;
  if (!iValues || !KOROlvFinite(iValues, 12))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  Write(iModel, 31, 1, std::vector<double>(iValues, iValues + 12), {}, oElement, oCode);
}

namespace
{
// The 12 values of a transformation: columns c0, c1, c2 of its matrix, then its translation.
struct Rigid
{
  double m[12];
  void Linear(const double* iV, double* oV) const
  {
    for (int i = 0; i < 3; ++i)
      oV[i] = m[i] * iV[0] + m[3 + i] * iV[1] + m[6 + i] * iV[2];
  }
  void Point(const double* iP, double* oP) const
  {
    Linear(iP, oP);
    for (int i = 0; i < 3; ++i)
      oP[i] += m[9 + i];
  }
  bool IsRigid() const
  {
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
      {
        const double dot = m[3 * a] * m[3 * b] + m[3 * a + 1] * m[3 * b + 1] + m[3 * a + 2] * m[3 * b + 2];
        if (std::fabs(dot - (a == b ? 1.0 : 0.0)) > 1e-12)
          return false;
      }
    return true;
  }
};

// The new description of an element under the transformation; false when its type is not moved.
bool Moved(const KOROlvElement& iElement, const Rigid& iRigid, std::vector<double>& ioDescription)
{
  auto apply = [&](size_t iAt, bool iPoint) {
    double out[3];
    if (iPoint)
      iRigid.Point(ioDescription.data() + iAt, out);
    else
      iRigid.Linear(ioDescription.data() + iAt, out);
    std::copy_n(out, 3, ioDescription.begin() + static_cast<long>(iAt));
  };
  switch (KOROlvTypeOf(iElement))
  {
  case 1:
    apply(0, true);
    return ioDescription.size() >= 3;
  case 2:
    apply(0, false), apply(3, true);
    return true;
  case 4:
    apply(0, true), apply(3, false), apply(6, false);
    return true;
  case 20:
  case 21:
  case 22:
  case 23:
    apply(0, false), apply(3, false), apply(6, true);
    return true;
  default:
    return false;
  }
}

size_t DescriptionSize(int iType)
{
  switch (iType)
  {
  case 1:
    return 3;
  case 2:
    return 6;
  case 4:
    return 9;
  default:
    return 14;
  }
}
} // namespace

void gtsrp1(const int& iModel, const int& iElement, const int& iTransformation, int& oCode)
{
  if (KOROlvInjected("gtsrp1", oCode))
    return;
  KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  const KOROlvElement* transformation = KOROlvElementOf(iModel, iTransformation, oCode);
  if (!transformation)
    return;
  auto values = transformation->blocks.find(2);
  if (transformation->type != 31 || values == transformation->blocks.end() || values->second.size() < 12)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  Rigid rigid;
  std::copy_n(values->second.begin(), 12, rigid.m);
  if (!rigid.IsRigid())
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  auto description = element->blocks.find(2);
  const size_t size = DescriptionSize(KOROlvTypeOf(*element));
  if (description == element->blocks.end() || description->second.size() < size)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  std::vector<double> moved = description->second;
  if (!Moved(*element, rigid, moved))
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  description->second = std::move(moved);
  KOROlvModel::Instance().Touch(*element);
}
