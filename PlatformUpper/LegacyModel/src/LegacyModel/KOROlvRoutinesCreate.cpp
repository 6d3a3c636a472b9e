#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kDegreeToRadian = std::numbers::pi / 180.0;
// The chain through which a description is rewritten: the element itself.
constexpr int kDescriptionChain = 122;

double Norm3(const double* iV) { return std::sqrt(iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2]); }

// Writes a new element of the model: its number, or the code with nothing written.
void WriteElement(const int& iModel, KOROlvElement iElement, int& oElement, int& oCode)
{
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  const int number = model.AddElement(iModel, std::move(iElement));
  model.FindElement(number)->chains[kDescriptionChain] = number;
  oElement = number;
  oCode = KOROlvCode::Ok;
}

void Write(const int& iModel, int iType, int iSubtype, std::vector<double> iDescription, std::vector<double> iLimits,
           int& oElement, int& oCode)
{
  KOROlvElement element;
  element.type = iType;
  element.subtype = iSubtype;
  element.blocks[2] = std::move(iDescription);
  if (!iLimits.empty())
    element.blocks[3] = std::move(iLimits);
  WriteElement(iModel, std::move(element), oElement, oCode);
}

// A conic's description from a placement (rows: origin_i, D1_i, D2_i) and an origin; 0 or the code that
// refuses them.
int ConicFrame(const double* iPlacement, const double* iOrigin, std::vector<double>& oDescription)
{
  if (!iPlacement || !iOrigin || !KOROlvFinite(iPlacement, 9) || !KOROlvFinite(iOrigin, 3))
    return KOROlvCode::NotFinite;
  const double d1[3] = {iPlacement[1], iPlacement[4], iPlacement[7]};
  const double d2[3] = {iPlacement[2], iPlacement[5], iPlacement[8]};
  const double normal[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
  // Parallel directions span no plane.
  if (!(Norm3(d1) > 0.0) || !(Norm3(d2) > 0.0) || !(Norm3(normal) > 1e-12 * Norm3(d1) * Norm3(d2)))
    return KOROlvCode::BadShape;
  oDescription.assign(14, 0.0);
  for (int i = 0; i < 3; ++i)
  {
    oDescription[static_cast<size_t>(i)] = d1[i];
    oDescription[static_cast<size_t>(3 + i)] = d2[i];
    oDescription[static_cast<size_t>(6 + i)] = iOrigin[i];
  }
  return KOROlvCode::Ok;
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
  if ((oCode = ConicFrame(iPlacement, iOrigin, description)))
    return;
  if (!std::isfinite(iRadius) || !std::isfinite(iStart) || !std::isfinite(iEnd))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (!(iRadius > 0.0) || iStart > iEnd)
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
  if ((oCode = ConicFrame(iPlacement, iOrigin, description)))
    return;
  if (!std::isfinite(iMajor) || !std::isfinite(iMinor) || !std::isfinite(iAngle) || !std::isfinite(iStart) ||
      !std::isfinite(iEnd))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  // The major axis first: an eccentricity is real only then.
  if (!(iMajor > 0.0) || !(iMinor > 0.0) || iMinor > iMajor || iStart > iEnd)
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

// Where the points and directions of an element's block lie: the block's kind, and per entry its offset
// with true for a point.
struct MovedEntries
{
  int kind = 2;
  size_t size = 0;
  std::vector<std::pair<size_t, bool>> entries;
};

// The poles of a free-form element (its blocks checked by the forms made from them).
int PoleEntries(const KOROlvElement& iElement, int iType, MovedEntries& oEntries)
{
  int code = KOROlvCode::Ok;
  const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
  if (!derived)
    return code;
  const std::vector<double>& block = iElement.blocks.at(2);
  auto poles = [&](size_t iAt, size_t iCount) {
    for (size_t k = 0; k < iCount; ++k)
      oEntries.entries.push_back({iAt + 3 * k, true});
    oEntries.size = std::max(oEntries.size, iAt + 3 * iCount);
  };
  if (iType == 3)
  {
    size_t at = 1;
    for (size_t arc = 0; arc < derived->forms.size(); ++arc)
    {
      const size_t count = static_cast<size_t>(block[at]) + 1;
      poles(at + 1, count);
      at += 1 + 3 * count;
    }
  }
  else if (iType == 46)
    poles(4 + 2 * derived->knots.size(), static_cast<size_t>(block[2]));
  else if (iType == 47)
    poles(7 + 2 * (derived->knotsU.size() + derived->knotsV.size()),
          static_cast<size_t>(derived->grids[0].polesU * derived->grids[0].polesV));
  else
    poles(4, derived->grids.size() * static_cast<size_t>(derived->grids[0].polesU * derived->grids[0].polesV));
  return KOROlvCode::Ok;
}

int EntriesOf(const KOROlvElement& iElement, MovedEntries& oEntries)
{
  const int type = KOROlvTypeOf(iElement);
  const int subtype = iElement.type == 232 ? 1 : iElement.subtype;
  switch (type)
  {
  case 1:
    oEntries = {2, 3, {{0, true}}};
    return KOROlvCode::Ok;
  case 2:
    oEntries = {2, 6, {{0, false}, {3, true}}};
    return KOROlvCode::Ok;
  case 4:
    oEntries = {2, 9, {{0, true}, {3, false}, {6, false}}};
    return KOROlvCode::Ok;
  case 20:
  case 21:
  case 22:
  case 23:
    oEntries = {2, 14, {{0, false}, {3, false}, {6, true}}};
    return KOROlvCode::Ok;
  case 3:
  case 46:
  case 47:
    return PoleEntries(iElement, type, oEntries);
  case 5:
  {
    if (subtype == 2)
      return PoleEntries(iElement, type, oEntries);
    auto block = iElement.blocks.find(51);
    int kind = 0;
    if (block == iElement.blocks.end() || block->second.size() < 12)
      return KOROlvCode::BadBlock;
    if (!std::isfinite(block->second[0]) || block->second[0] != std::floor(block->second[0]))
      return KOROlvCode::WrongType;
    kind = static_cast<int>(std::clamp(block->second[0], -1.0, 100.0));
    if (kind == 7 || kind == 9)
      oEntries = {51, 12, {{1, true}, {4, true}, {9, false}}};
    else if (kind == 5)
      oEntries = {51, 12, {{1, true}, {6, false}, {9, false}}};
    else if (kind == 11)
      oEntries = {51, 12, {{1, true}, {4, false}, {9, false}}};
    else
      return KOROlvCode::WrongType;
    return KOROlvCode::Ok;
  }
  default:
    return KOROlvCode::WrongType;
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
  MovedEntries entries;
  if ((oCode = EntriesOf(*element, entries)))
    return;
  auto description = element->blocks.find(entries.kind);
  if (description == element->blocks.end() || description->second.size() < entries.size)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  if (!KOROlvFinite(description->second.data(), static_cast<long long>(entries.size)))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  // Every entry moved in a copy, which replaces the block at once.
  std::vector<double> moved = description->second;
  for (const auto& [at, isPoint] : entries.entries)
  {
    double out[3];
    if (isPoint)
      rigid.Point(moved.data() + at, out);
    else
      rigid.Linear(moved.data() + at, out);
    std::copy_n(out, 3, moved.begin() + static_cast<long>(at));
  }
  description->second = std::move(moved);
  KOROlvModel::Instance().Touch(*element);
}

namespace
{
constexpr double kFullTurn = 2.0 * std::numbers::pi;

// Any unit vector perpendicular to a unit axis.
void Perpendicular(const double* iAxis, double* oDirection)
{
  const double pick[3] = {std::fabs(iAxis[0]) < 0.9 ? 1.0 : 0.0, std::fabs(iAxis[0]) < 0.9 ? 0.0 : 1.0, 0.0};
  const double dot = pick[0] * iAxis[0] + pick[1] * iAxis[1] + pick[2] * iAxis[2];
  for (int i = 0; i < 3; ++i)
    oDirection[i] = pick[i] - dot * iAxis[i];
  const double n = Norm3(oDirection);
  for (int i = 0; i < 3; ++i)
    oDirection[i] /= n;
}

// The axis of a line element: its points at the start and end limits, with the unit direction.
int AxisOf(const int& iModel, const int& iAxis, double* oStart, double* oEnd, double* oDirection)
{
  int code = 0;
  const KOROlvElement* axis = KOROlvElementOf(iModel, iAxis, code);
  if (!axis)
    return code;
  if (KOROlvTypeOf(*axis) != 2)
    return KOROlvCode::WrongType;
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  if ((code = KOROlvCurveLimits(*axis, firstArc, start, lastArc, end)))
    return code;
  double values[6];
  if ((code = KOROlvEvalCurve(*axis, 1, start, 1 | 2, values)))
    return code;
  std::copy_n(values, 3, oStart);
  std::copy_n(values + 3, 3, oDirection);
  if ((code = KOROlvEvalCurve(*axis, 1, end, 1, oEnd)))
    return code;
  return end > start ? KOROlvCode::Ok : KOROlvCode::BadShape;
}

void AxialSurface(const int& iModel, int iKind, const int& iAxis, double iRadius1, double iRadius2, int& oElement,
                  int& oCode)
{
  if (!std::isfinite(iRadius1) || !std::isfinite(iRadius2))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (iRadius1 < 0.0 || iRadius2 < 0.0 || (iKind == 7 && !(iRadius1 > 0.0)) || (iRadius1 == 0.0 && iRadius2 == 0.0))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  double start[3], end[3], direction[3], reference[3];
  if ((oCode = AxisOf(iModel, iAxis, start, end, direction)))
    return;
  Perpendicular(direction, reference);
  KOROlvElement element;
  element.type = 5;
  element.subtype = 1;
  element.blocks[51] = {double(iKind), start[0], start[1], start[2], end[0], end[1], end[2], iRadius1,
                        iKind == 7 ? iRadius1 : iRadius2, reference[0], reference[1], reference[2]};
  element.blocks[52] = {0.0, kFullTurn};
  WriteElement(iModel, std::move(element), oElement, oCode);
}
} // namespace

void gcwssp(const int& iModel, const int& iCentre, const double& iRadius, int& oElement, int& oCode)
{
  if (KOROlvInjected("gcwssp", oCode))
    return;
  const KOROlvElement* centre = KOROlvElementOf(iModel, iCentre, oCode);
  if (!centre)
    return;
  if (KOROlvTypeOf(*centre) != 1)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  double c[3];
  int count = 3;
  girmat(iModel, iCentre, count, c, oCode);
  if (oCode)
    return;
  if (!std::isfinite(iRadius) || !(iRadius > 0.0))
  {
    oCode = std::isfinite(iRadius) ? KOROlvCode::BadShape : KOROlvCode::NotFinite;
    return;
  }
  KOROlvElement element;
  element.type = 5;
  element.subtype = 1;
  element.blocks[51] = {5.0, c[0], c[1], c[2], iRadius, iRadius, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0};
  element.blocks[52] = {0.0, kFullTurn, 0.0, std::numbers::pi};
  WriteElement(iModel, std::move(element), oElement, oCode);
}

void gcwcyl(const int& iModel, const int& iAxis, const double& iRadius, int& oElement, int& oCode)
{
  if (KOROlvInjected("gcwcyl", oCode))
    return;
  AxialSurface(iModel, 7, iAxis, iRadius, iRadius, oElement, oCode);
}

void gcwcos(const int& iModel, const int& iAxis, const double& iRadius1, const double& iRadius2, int& oElement,
            int& oCode)
{
  if (KOROlvInjected("gcwcos", oCode))
    return;
  AxialSurface(iModel, 9, iAxis, iRadius1, iRadius2, oElement, oCode);
}

void defln(const int&, const double* iLine, const double* iLimits, const int&, int& oLine, int& oCode)
{
  if (KOROlvInjected("defln", oCode))
    return;
  if (!iLine || !iLimits || !KOROlvFinite(iLine, 6) || !KOROlvFinite(iLimits, 2))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (!(Norm3(iLine) > 0.0) || iLimits[0] > iLimits[1])
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  Write(KOROlvModel::Instance().GetCurrentModel(), 2, 1, std::vector<double>(iLine, iLine + 6),
        {iLimits[0], iLimits[1], 0.0}, oLine, oCode);
}

void defpl(const char&, const int& iSubtype, const double* iPlacement, int& oPlane, int& oCode)
{
  if (KOROlvInjected("defpl", oCode))
    return;
  if (!iPlacement || !KOROlvFinite(iPlacement, 9))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const double origin[3] = {iPlacement[0], iPlacement[3], iPlacement[6]};
  const double first[3] = {iPlacement[1], iPlacement[4], iPlacement[7]};
  const double second[3] = {iPlacement[2], iPlacement[5], iPlacement[8]};
  const double cross[3] = {first[1] * second[2] - first[2] * second[1], first[2] * second[0] - first[0] * second[2],
                           first[0] * second[1] - first[1] * second[0]};
  if (!(Norm3(cross) > 0.0))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  Write(KOROlvModel::Instance().GetCurrentModel(), 4, iSubtype,
        {origin[0], origin[1], origin[2], first[0], first[1], first[2], second[0], second[1], second[2]}, {}, oPlane,
        oCode);
}

int iadpeq(const double* iPlacement)
{
  int code = 0;
  KOROlvInjected("iadpeq", code);
  if (!iPlacement)
    return 0;
  KOROlvModel& model = KOROlvModel::Instance();
  const double wanted[9] = {iPlacement[0], iPlacement[3], iPlacement[6], iPlacement[1], iPlacement[4],
                            iPlacement[7], iPlacement[2], iPlacement[5], iPlacement[8]};
  for (int number : model.GetElements(model.GetCurrentModel()))
  {
    const KOROlvElement* element = model.FindElement(number);
    auto block = element->blocks.find(2);
    if (KOROlvTypeOf(*element) == 4 && block != element->blocks.end() && block->second.size() >= 9 &&
        std::equal(wanted, wanted + 9, block->second.begin()))
      return number;
  }
  return 0;
}

void canlim(double* ioRecord, double* oLimits)
{
  int code = 0;
  KOROlvInjected("canlim", code);
  if (!ioRecord || !oLimits || !KOROlvFinite(ioRecord, 7))
    return;
  // Points no farther than the model size from the conic's centre.
  double t1 = 0, t2 = 0, size = 0, t4 = 0, t5 = 0;
  girtol(KOROlvModel::Instance().GetCurrentModel(), t1, t2, size, t4, t5, code);
  const double e = ioRecord[0], a = std::fabs(ioRecord[3]);
  double bound = std::max(std::fabs(ioRecord[5]), std::fabs(ioRecord[6]));
  if (!code && size > 0.0 && a > 0.0)
  {
    if (e > 1.0)
      bound = std::min(bound, std::acosh(std::max(1.0, size / a)));
    else if (e == 1.0)
      bound = std::min({bound, size, std::sqrt(4.0 * a * size)});
  }
  oLimits[0] = std::max(ioRecord[5], -bound);
  oLimits[1] = std::min(ioRecord[6], bound);
}

void defcan(const int&, const double* iRecord, const int& iPlane, const int&, int& oConic, int& oCode)
{
  if (KOROlvInjected("defcan", oCode))
    return;
  const int model = KOROlvModel::Instance().GetCurrentModel();
  const KOROlvElement* plane = KOROlvElementOf(model, iPlane, oCode);
  if (!plane)
    return;
  double placement[9];
  int count = 9;
  girmat(model, iPlane, count, placement, oCode);
  if (oCode)
    return;
  if (!iRecord || !KOROlvFinite(iRecord, 7))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const double e = iRecord[0];
  // A parabola's focal distance may be negative (it opens the other way); every other size is a length.
  if (e < 0.0 || iRecord[3] == 0.0 || (e != 1.0 && !(iRecord[3] > 0.0)) || iRecord[5] > iRecord[6])
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  const int type = e == 1.0 ? 22 : (e > 1.0 ? 23 : (e == 0.0 ? 20 : 21));
  std::vector<double> description{placement[3], placement[4], placement[5], placement[6], placement[7],
                                  placement[8], placement[0], placement[1], placement[2], e,
                                  iRecord[3],   iRecord[1],   iRecord[2],   iRecord[4]};
  Write(model, type, 1, std::move(description), {0.0, iRecord[5], iRecord[6]}, oConic, oCode);
}

void giupla(const int& iConic, int& oElement)
{
  int code = 0;
  KOROlvInjected("giupla", code);
  oElement = KOROlvModel::Instance().FindElement(iConic) ? iConic : 0;
}

void gssbsp(const int& iModel, const int& iDegreeU, const int& iDegreeV, const double* iKnotsU, const double* iKnotsV,
            const double&, const int& iArcsU, const double&, const int& iArcsV, const int& iKnotCountU,
            const int& iKnotCountV, const int& iPolesU, const int& iPolesV, const double* iPoles, int& oElement,
            int& oCode)
{
  if (KOROlvInjected("gssbsp", oCode))
    return;
  // Bezier structure: poles = arcs * degree + 1, knots = poles + degree + 1.
  const int degrees[2] = {iDegreeU, iDegreeV}, arcs[2] = {iArcsU, iArcsV}, poles[2] = {iPolesU, iPolesV};
  const int knotCounts[2] = {iKnotCountU, iKnotCountV};
  const double* knots[2] = {iKnotsU, iKnotsV};
  for (int d = 0; d < 2; ++d)
  {
    if (degrees[d] < 1 || degrees[d] > 25 || arcs[d] < 1 || arcs[d] > 10000 ||
        poles[d] != arcs[d] * degrees[d] + 1 || knotCounts[d] != poles[d] + degrees[d] + 1 || !knots[d])
    {
      oCode = KOROlvCode::BadIndex;
      return;
    }
    if (!KOROlvFinite(knots[d], knotCounts[d]))
    {
      oCode = KOROlvCode::NotFinite;
      return;
    }
    // Each value repeated degree times inside, degree + 1 at the ends, increasing.
    for (int k = 1; k < knotCounts[d]; ++k)
    {
      const bool step = (k - 1) % degrees[d] == 0 && k > degrees[d] && k < knotCounts[d] - degrees[d];
      if (knots[d][k] < knots[d][k - 1] || (knots[d][k] > knots[d][k - 1]) != step)
      {
        oCode = KOROlvCode::BadShape;
        return;
      }
    }
  }
  const size_t count = static_cast<size_t>(iPolesU) * static_cast<size_t>(iPolesV);
  if (count > 10000000)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!iPoles || !KOROlvFinite(iPoles, static_cast<long long>(4 * count)))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  for (size_t k = 0; k < count; ++k)
    if (iPoles[4 * k + 3] != 1.0)
    {
      oCode = KOROlvCode::BadShape;
      return;
    }
  std::vector<double> description{double(iArcsU), double(iArcsV), double(iDegreeU), double(iDegreeV)};
  for (int pv = 0; pv < iArcsV; ++pv)
    for (int pu = 0; pu < iArcsU; ++pu)
      for (int i = 0; i <= iDegreeU; ++i)
        for (int j = 0; j <= iDegreeV; ++j)
        {
          const size_t record = static_cast<size_t>((pv * iDegreeV + j) * iPolesU + pu * iDegreeU + i);
          description.insert(description.end(), iPoles + 4 * record, iPoles + 4 * record + 3);
        }
  Write(iModel, 5, 2, std::move(description), {}, oElement, oCode);
}

void supdat(const int& iAddress, const int& iWord, const char& iOption, int& oCode)
{
  if (KOROlvInjected("supdat", oCode))
    return;
  KOROlvElement* element = KOROlvAnyElement(iAddress, oCode);
  if (!element)
    return;
  // Data words live in block 0, one value per word.
  if (iWord < 0 || iWord > 1000)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  std::vector<double>& words = element->blocks[0];
  if (words.size() <= static_cast<size_t>(iWord))
    words.resize(static_cast<size_t>(iWord) + 1, 0.0);
  words[static_cast<size_t>(iWord)] = static_cast<unsigned char>(iOption);
}
