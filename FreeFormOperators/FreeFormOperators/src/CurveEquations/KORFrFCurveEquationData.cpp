#include "KORFrFCurveEquationData.h"

#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathFunctionX.h"
#include "KORMathLinearX.h"
#include "KORTOVAttributeDef.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
KORTOVAttribute* CreateEmptyFrFCurveEquationData() { return new KORFrFCurveEquationData(); }

// Bytes a reader may still take from the stream.
unsigned long FrFBytesLeft(const KORTOVStream& iStream) { return iStream.GetRemainingLength(); }

constexpr unsigned long kFrFLongBytes = 4;
constexpr unsigned long kFrFDoubleBytes = 8;
} // namespace

constinit const KORTOVAttrId KORFrFCurveEquationData::_UAID("KORFrFCurveEquationData",
                                                            "KORFrFCurveEquationDataAttr",
                                                            &KORForeignCurveData::_UAID, 1);
KORTOVAttributeDef* KORFrFCurveEquationData::KORFrFCurveEquationDataDef =
  (KORForeignCurveData::Definition(), LoadAttributeDef(&KORFrFCurveEquationData::_UAID, &CreateEmptyFrFCurveEquationData));

KORFrFCurveEquationData::KORFrFCurveEquationData() = default;

KORFrFCurveEquationData::KORFrFCurveEquationData(const KORKnotVector* iKnots, const KORMathFunctionX** iX,
                                                 const KORMathFunctionX** iY, const KORMathFunctionX** iZ)
  : _knots(std::make_unique<KORKnotVector>(*iKnots, 1.0, 0.0))
{
  const KORMathFunctionX** sources[3] = {iX, iY, iZ};
  const long arcs = _knots->GetNumberOfArcs();
  for (int c = 0; c < 3; ++c)
  {
    for (long a = 0; a < arcs; ++a)
      _equations[c].emplace_back(sources[c][a]->DeepDuplicate());
    _cache[c].resize(arcs);
  }
  SetFullRange();
}

KORFrFCurveEquationData::~KORFrFCurveEquationData() = default;

KORTOVAttributeDef* KORFrFCurveEquationData::GetAttributeDef() const { return KORFrFCurveEquationDataDef; }

void KORFrFCurveEquationData::SetFullRange()
{
  const long offset = _knots ? _knots->GetIndexOffset() : 0;
  const long arcs = _knots ? _knots->GetNumberOfArcs() : 0;
  _startValue = 0.0;
  _startRank = 1 - offset;
  _endRank = arcs - offset;
  _endValue = 0.0;
  if (arcs > 0)
  {
    const double* knots = nullptr;
    _knots->GetKnots(knots);
    _endValue = knots[arcs] - knots[arcs - 1];
  }
}

void KORFrFCurveEquationData::SetLimits(const KORCrvLimits& iLimits)
{
  long lowArc = 0, highArc = 0;
  iLimits.GetLocalExtremities(_startValue, _endValue, lowArc, highArc);
  _startRank = lowArc;
  _endRank = highArc;
}

void KORFrFCurveEquationData::GetLimits(KORCrvLimits& oLimits) const
{
  oLimits = KORCrvLimits(KORParamData{_startValue, _startRank}, KORParamData{_endValue, _endRank},
                         GetParamReference(), KORNoVerification);
}

void KORFrFCurveEquationData::GetMaxLimits(KORCrvLimits& oLimits) const
{
  const long offset = _knots ? _knots->GetIndexOffset() : 0;
  const long arcs = _knots ? _knots->GetNumberOfArcs() : 0;
  double last = 0.0;
  if (arcs > 0)
  {
    const double* knots = nullptr;
    _knots->GetKnots(knots);
    last = knots[arcs] - knots[arcs - 1];
  }
  oLimits = KORCrvLimits(KORParamData{0.0, 1 - offset}, KORParamData{last, arcs - offset}, GetParamReference(),
                         KORNoVerification);
}

void KORFrFCurveEquationData::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  double length = 0.0;
  const long index = iArc + (_knots ? _knots->GetIndexOffset() : 0);
  if (_knots && index >= 1 && index < _knots->GetNumberOfKnots())
  {
    const double* knots = nullptr;
    _knots->GetKnots(knots);
    length = knots[index] - knots[index - 1];
  }
  oLimits = KORCrvLimits(KORParamData{0.0, iArc}, KORParamData{length, iArc}, GetParamReference(), KORNoVerification);
}

unsigned char KORFrFCurveEquationData::IsPeriodic() const { return _knots ? _knots->IsPeriodic() : 0; }

void KORFrFCurveEquationData::CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                                  const KORMathFunctionX*& oZ)
{
  const long index = _knots ? _knots->VirtualToReal(iArc - 1) + _knots->GetIndexOffset() : -1;
  if (index < 0 || index >= GetNumberOfArcs())
    KORGeoThrowInternalError(0x20008, "KORFrFCurveEquationData::CreateLocalEquation");
  const KORMathFunctionX** outputs[3] = {&oX, &oY, &oZ};
  for (int c = 0; c < 3; ++c)
  {
    if (!_cache[c][index])
      _cache[c][index] = _equations[c][index]->DeepDuplicate();
    *outputs[c] = _cache[c][index];
  }
}

KORForeignGeometryData* KORFrFCurveEquationData::Clone(KORCloneManager&) const
{
  if (!_knots)
    return new KORFrFCurveEquationData();
  std::vector<const KORMathFunctionX*> functions[3];
  for (int c = 0; c < 3; ++c)
  {
    for (const auto& f : _equations[c])
      functions[c].push_back(f.get());
  }
  return new KORFrFCurveEquationData(_knots.get(), functions[0].data(), functions[1].data(), functions[2].data());
}

void KORFrFCurveEquationData::Stream(KORTOVStream& ioStream) const
{
  const long count = _knots ? _knots->GetNumberOfKnots() : 0;
  ioStream.WriteLong(_knots ? _knots->GetDegree() : 0);
  ioStream.WriteLong(_knots ? _knots->IsPeriodic() : 0);
  ioStream.WriteLong(_knots ? _knots->IsUniform() : 0);
  ioStream.WriteLong(count);
  ioStream.WriteLong(_knots ? _knots->GetIndexOffset() : 0);
  if (count <= 0)
    return;
  const double* knots = nullptr;
  _knots->GetKnots(knots);
  for (long k = 0; k < count; ++k)
    ioStream.WriteDouble(knots[k]);
  for (long k = 1; k <= count; ++k)
    ioStream.WriteLong(_knots->GetKnotMultiplicity(k));
}

void KORFrFCurveEquationData::UnStream(KORTOVStream& ioStream)
{
  long degree = 0, periodic = 0, uniform = 0, count = 0, offset = 0;
  ioStream.ReadLong(degree);
  ioStream.ReadLong(periodic);
  ioStream.ReadLong(uniform);
  ioStream.ReadLong(count);
  ioStream.ReadLong(offset);
  const bool countFits =
    count >= 0 && static_cast<unsigned long>(count) <= FrFBytesLeft(ioStream) / (kFrFDoubleBytes + kFrFLongBytes);
  if (!countFits || degree < 0 || (periodic != 0 && periodic != 1))
    KORGeoThrowInternalError(0x20012);
  for (int c = 0; c < 3; ++c)
  {
    _equations[c].clear();
    _cache[c].clear();
  }
  _knots.reset();
  if (count > 0)
  {
    std::vector<double> knots(count);
    std::vector<long> multiplicities(count);
    for (double& knot : knots)
      ioStream.ReadDouble(knot);
    for (long& multiplicity : multiplicities)
      ioStream.ReadLong(multiplicity);
    const bool ordered = std::is_sorted(knots.begin(), knots.end()) &&
                         std::all_of(knots.begin(), knots.end(), [](double iKnot) { return std::isfinite(iKnot); });
    const bool multiplicitiesFit = std::all_of(multiplicities.begin(), multiplicities.end(), [degree](long iM) {
      return iM >= 1 && iM <= degree + 1;
    });
    if (!ordered || !multiplicitiesFit)
      KORGeoThrowInternalError(0x20012);
    _knots = std::make_unique<KORKnotVector>(degree, periodic, count, knots.data(), multiplicities.data(), offset);
    for (long a = 0; a + 1 < count; ++a)
    {
      for (int c = 0; c < 3; ++c)
      {
        _equations[c].emplace_back(new KORMathLinearX(-knots[a], 1.0));
        _cache[c].push_back(nullptr);
      }
    }
  }
  SetFullRange();
}

void KORFrFCurveEquationData::Dump(KORTOVOutput& ioOutput) const
{
  const char* rule = "________________________________________";
  ioOutput << "  Dump KORFrFCurveEquationData values : " << "\n" << rule << "\n";
  if (_knots)
  {
    const long count = _knots->GetNumberOfKnots();
    const long offset = _knots->GetIndexOffset();
    ioOutput << " Knot Vector : Knots Number  = " << std::to_string(count) << "\n";
    ioOutput << " Knot Vector : Degree = " << std::to_string(_knots->GetDegree()) << "\n";
    ioOutput << " Knot Vector : Periodic = " << std::to_string(_knots->IsPeriodic()) << "\n";
    ioOutput << " Knot Vector : Uniform = " << std::to_string(_knots->IsUniform()) << "\n";
    ioOutput << " Knot Vector : Vertices Number = " << std::to_string(_knots->GetNumberOfControlPoints()) << "\n";
    ioOutput << " Knot Vector defines " << std::to_string(count - 1) << " Arc(s)  ranked from "
             << std::to_string(1 - offset) << "  to  " << std::to_string(count - 1 - offset) << "\n";
    const double* knots = nullptr;
    _knots->GetKnots(knots);
    for (long k = 0; k < count; ++k)
      ioOutput << "Knot  ( " << std::to_string(k + 1) << " )= " << std::to_string(knots[k]) << "Multiplicity =  "
               << std::to_string(_knots->GetKnotMultiplicity(k + 1)) << "\n";
  }
  ioOutput << " StartRank  = " << std::to_string(_startRank) << " Start   = " << std::to_string(_startValue) << "\n";
  ioOutput << " EndRank    = " << std::to_string(_endRank) << " End     = " << std::to_string(_endValue) << "\n";
  ioOutput << rule << "\n";
  for (long a = 0; a < GetNumberOfArcs(); ++a)
    ioOutput << " EquationType[" << std::to_string(a) << "]  = " << _equations[0][a]->IsA() << "\n";
}
