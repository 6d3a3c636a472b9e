#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"
#include "KOROlvSolidBlocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace
{
using Vec3 = std::array<double, 3>;

Vec3 Sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Cross(const Vec3& a, const Vec3& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec3 Scaled(const Vec3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
Vec3 Sum(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

// x' = M x + t, M by columns in c[0..8], t in c[9..11].
Vec3 MapPoint(const double* c, const Vec3& x)
{
  Vec3 y{c[9], c[10], c[11]};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      y[i] += c[3 * j + i] * x[j];
  return y;
}
Vec3 MapVector(const double* c, const Vec3& x)
{
  Vec3 y{0.0, 0.0, 0.0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      y[i] += c[3 * j + i] * x[j];
  return y;
}

// The scale of a similitude (columns orthogonal, of one length), else 0.
double SimilitudeScale(const double* c)
{
  const Vec3 a{c[0], c[1], c[2]}, b{c[3], c[4], c[5]}, d{c[6], c[7], c[8]};
  const double s2 = Dot(a, a);
  const double tolerance = 1e-12 * std::max(1.0, s2);
  if (!(s2 > 0.0) || std::fabs(Dot(b, b) - s2) > tolerance || std::fabs(Dot(d, d) - s2) > tolerance ||
      std::fabs(Dot(a, b)) > tolerance || std::fabs(Dot(a, d)) > tolerance || std::fabs(Dot(b, d)) > tolerance)
    return 0.0;
  return std::sqrt(s2);
}

struct Measure
{
  double volume = 0.0;
  Vec3 centre{0.0, 0.0, 0.0};
  double area = 0.0;
};

const std::vector<double>* BlockOf(const KOROlvElement& iElement, int iKind)
{
  auto found = iElement.blocks.find(iKind);
  return found == iElement.blocks.end() ? nullptr : &found->second;
}

// Datum iRank (from 1) of a primitive's block, iSize values each.
bool Datum(const KOROlvElement& iPrimitive, int iKind, int iSize, int iRank, double* oValues)
{
  const std::vector<double>* block = BlockOf(iPrimitive, iKind);
  const size_t end = static_cast<size_t>(iRank) * iSize;
  if (!block || block->size() < end)
    return false;
  std::copy_n(block->data() + end - iSize, iSize, oValues);
  return KOROlvFinite(oValues, iSize);
}

int MeasureBox(const KOROlvElement& iPrimitive, Measure& oMeasure)
{
  Vec3 centre;
  double lengths[4] = {};
  if (!Datum(iPrimitive, KOROlvBlock::Points, 3, 1, centre.data()))
    return KOROlvCode::BadBlock;
  for (int i = 0; i < 3; ++i)
    if (!Datum(iPrimitive, KOROlvBlock::Reals, 1, i + 1, lengths + i))
      return KOROlvCode::BadBlock;
  // A box with walls is not measured here (nor a wall thickness that is not a number).
  if (BlockOf(iPrimitive, KOROlvBlock::Reals)->size() >= 4)
    lengths[3] = (*BlockOf(iPrimitive, KOROlvBlock::Reals))[3];
  if (lengths[0] <= 0.0 || lengths[1] <= 0.0 || lengths[2] <= 0.0 || lengths[3] != 0.0)
    return KOROlvCode::BadShape;
  oMeasure.volume = lengths[0] * lengths[1] * lengths[2];
  oMeasure.centre = centre;
  oMeasure.area = 2.0 * (lengths[0] * lengths[1] + lengths[1] * lengths[2] + lengths[0] * lengths[2]);
  return KOROlvCode::Ok;
}

// A cylinder (equal radii) or a cone between a bottom and a top centre.
int MeasureRevolution(const KOROlvElement& iPrimitive, bool iCone, Measure& oMeasure)
{
  Vec3 bottom, top;
  double r0 = 0.0, r1 = 0.0;
  if (!Datum(iPrimitive, KOROlvBlock::Points, 3, 1, bottom.data()) ||
      !Datum(iPrimitive, KOROlvBlock::Points, 3, 2, top.data()) ||
      !Datum(iPrimitive, KOROlvBlock::Reals, 1, 1, &r0))
    return KOROlvCode::BadBlock;
  if (iCone && !Datum(iPrimitive, KOROlvBlock::Reals, 1, 2, &r1))
    return KOROlvCode::BadBlock;
  // A hollow cylinder is not measured here.
  const std::vector<double>* reals = BlockOf(iPrimitive, KOROlvBlock::Reals);
  if (!iCone && reals->size() >= 2 && (*reals)[1] != 0.0)
    return KOROlvCode::BadShape;
  if (!iCone)
    r1 = r0;
  const Vec3 axis = Sub(top, bottom);
  const double h = std::sqrt(Dot(axis, axis));
  const double sum = r0 * r0 + r0 * r1 + r1 * r1;
  if (!(h > 0.0) || r0 < 0.0 || r1 < 0.0 || !(sum > 0.0))
    return KOROlvCode::BadShape;
  const double pi = std::numbers::pi;
  oMeasure.volume = pi * h * sum / 3.0;
  // Centroid of a frustum, from the bottom along the axis.
  const double along = (r0 * r0 + 2.0 * r0 * r1 + 3.0 * r1 * r1) / (4.0 * sum);
  oMeasure.centre = Sum(bottom, Scaled(axis, along));
  oMeasure.area = pi * (r0 * r0 + r1 * r1) + pi * (r0 + r1) * std::sqrt((r0 - r1) * (r0 - r1) + h * h);
  return KOROlvCode::Ok;
}

// The measure of a primitive in its positioning.
int MeasurePrimitive(const KOROlvElement& iPrimitive, Measure& oMeasure)
{
  if (iPrimitive.type != 18)
    return KOROlvCode::WrongType;
  int code = KOROlvCode::BadShape;
  if (iPrimitive.subtype == 3)
    code = MeasureBox(iPrimitive, oMeasure);
  else if (iPrimitive.subtype == 7 || iPrimitive.subtype == 9)
    code = MeasureRevolution(iPrimitive, iPrimitive.subtype == 9, oMeasure);
  if (code)
    return code;
  const std::vector<double>* positioning = BlockOf(iPrimitive, KOROlvBlock::Positioning);
  if (!positioning)
    return KOROlvCode::Ok;
  if (positioning->size() < 12)
    return KOROlvCode::BadBlock;
  if (!KOROlvFinite(positioning->data(), 12))
    return KOROlvCode::NotFinite;
  const double scale = SimilitudeScale(positioning->data());
  if (scale == 0.0)
    return KOROlvCode::BadShape;
  oMeasure.volume *= scale * scale * scale;
  oMeasure.area *= scale * scale;
  oMeasure.centre = MapPoint(positioning->data(), oMeasure.centre);
  return KOROlvCode::Ok;
}

// The one primitive of a solid that is a bare primitive: its history one entry of code 0, or no
// history and one parent.
int SinglePrimitive(const KOROlvElement& iSolid, int& oPrimitive)
{
  const std::vector<double>* history = BlockOf(iSolid, KOROlvBlock::History);
  int rank = 0;
  if (!history || history->empty())
    rank = iSolid.parents.size() == 1 ? 1 : 0;
  else if (history->size() == 3 && (*history)[0] == 0.0 && (*history)[1] >= 1.0 &&
           (*history)[1] == std::trunc((*history)[1]) && (*history)[1] <= double(iSolid.parents.size()))
    rank = static_cast<int>((*history)[1]);
  if (rank == 0)
    return KOROlvCode::BadShape;
  oPrimitive = iSolid.parents[static_cast<size_t>(rank - 1)];
  return KOROlvModel::Instance().FindElement(oPrimitive) ? KOROlvCode::Ok : KOROlvCode::DanglingReference;
}
} // namespace

void eparmp(const double* iEquation, double* oAxis, int& oCode)
{
  if (KOROlvInjected("eparmp", oCode))
    return;
  if (!iEquation || !oAxis || !KOROlvFinite(iEquation, 4))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const Vec3 normal{iEquation[0], iEquation[1], iEquation[2]};
  const double n2 = Dot(normal, normal);
  if (!(n2 > 0.0) || !std::isfinite(n2))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  const Vec3 unit = Scaled(normal, 1.0 / std::sqrt(n2));
  const Vec3 origin = Scaled(normal, iEquation[3] / n2);
  // The world axis least along the normal, made perpendicular to it.
  int least = 0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(unit[i]) < std::fabs(unit[least]))
      least = i;
  Vec3 axis{0.0, 0.0, 0.0};
  axis[least] = 1.0;
  Vec3 first = Sub(axis, Scaled(unit, unit[least]));
  first = Scaled(first, 1.0 / std::sqrt(Dot(first, first)));
  const Vec3 second = Cross(unit, first);
  for (int i = 0; i < 3; ++i)
  {
    oAxis[3 * i] = origin[i];
    oAxis[3 * i + 1] = first[i];
    oAxis[3 * i + 2] = second[i];
  }
}

void trpl(const double* iTransformation, double* ioAxis, int& oCode)
{
  if (KOROlvInjected("trpl", oCode))
    return;
  if (!iTransformation || !ioAxis || !KOROlvFinite(iTransformation, 12) || !KOROlvFinite(ioAxis, 9))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  Vec3 columns[3];
  for (int c = 0; c < 3; ++c)
    columns[c] = {ioAxis[c], ioAxis[3 + c], ioAxis[6 + c]};
  columns[0] = MapPoint(iTransformation, columns[0]);
  columns[1] = MapVector(iTransformation, columns[1]);
  columns[2] = MapVector(iTransformation, columns[2]);
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 3; ++i)
      ioAxis[3 * i + c] = columns[c][i];
}

void tmnextg(const int& iRequest, const int& iElement, int& oType, int& oCount, double* oPoint, int& oCode)
{
  if (KOROlvInjected("tmnextg", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (iRequest != 100 || !oPoint)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  double point[3] = {};
  if (element->type == 1)
  {
    const std::vector<double>* block = BlockOf(*element, 2);
    if (!block || block->size() < 3)
    {
      oCode = KOROlvCode::BadBlock;
      return;
    }
    if (!KOROlvFinite(block->data(), 3))
    {
      oCode = KOROlvCode::NotFinite;
      return;
    }
    std::copy_n(block->data(), 3, point);
  }
  else
  {
    // A curve: its point at the start of its limits.
    int firstArc = 0, lastArc = 0;
    double start = 0.0, end = 0.0;
    yprlel(iElement, firstArc, start, lastArc, end, oCode);
    if (oCode)
      return;
    ypreva(iElement, firstArc, 1, start, 1, point, oCode);
    if (oCode)
      return;
  }
  oType = element->type;
  oCount = 1;
  std::copy_n(point, 3, oPoint);
}

void girana(const int& iModel, const int& iSolid, double* oResults, int& oCode)
{
  if (KOROlvInjected("girana", oCode))
    return;
  const KOROlvElement* solid = KOROlvElementOf(iModel, iSolid, oCode);
  if (!solid)
    return;
  if (solid->type != 17 || !oResults)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  double density = 1.0;
  if (const std::vector<double>* block = BlockOf(*solid, KOROlvBlock::Density); block && !block->empty())
    density = (*block)[0];
  int primitive = 0;
  Measure measure;
  if ((oCode = SinglePrimitive(*solid, primitive)) ||
      (oCode = MeasurePrimitive(*KOROlvModel::Instance().FindElement(primitive), measure)))
    return;
  const double results[11] = {measure.volume, measure.centre[0], measure.centre[1], measure.centre[2],
                              measure.volume * density, 0.0, 0.0, 0.0, 0.0, density, measure.area};
  std::copy(std::begin(results), std::end(results), oResults);
}

void gsdifv(const int& iModel, const int& iSolid, const double& iDensity, int& oCode)
{
  if (KOROlvInjected("gsdifv", oCode))
    return;
  KOROlvElement* solid = KOROlvElementOf(iModel, iSolid, oCode);
  if (!solid)
    return;
  if (solid->type != 17)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  if (!std::isfinite(iDensity) || iDensity <= 0.0)
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  solid->blocks[KOROlvBlock::Density] = {iDensity};
  KOROlvModel::Instance().Touch(*solid);
}
