#include "KORFrFNurbsMultiForm.h"

#include "KORCartesianPoint.h"
#include "KORError.h"
#include "KORFrFDisplay.h"
#include "KORFrFFormTools.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>
#include <memory>

namespace
{
// A start or end this close to a knot is that knot.
const double kBreakTolerance = 1e-10;

// The curve of one piece and what the short-piece rule needs of it.
struct CurveMaker
{
  virtual ~CurveMaker() = default;
  virtual bool Make(const KORFrFNurbsMultiForm& iPiece) = 0;
  virtual double Length(const KORFrFNurbsMultiForm& iPiece, double iStart, double iEnd) const = 0;
  // Moves the last pole of the last curve made onto a point.
  virtual void MoveLastPole(const KORMathPoint& iPoint) = 0;
};
} // namespace

void KORFrFNurbsMultiForm::ExtrapolANurbsCurve(KORNurbsCurve* ioCurve)
{
  if (!ioCurve || !_knotVector)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const size_t nbPoles = static_cast<size_t>(GetNumberOfCPsByForm());
  const size_t width = static_cast<size_t>(_nbForms);
  KORMathSetOfPoints points;
  std::vector<double> weights;
  for (size_t k = 0; k < nbPoles; ++k)
  {
    points.AddPoint(_poles[k * width]);
    if (_isRational)
      weights.push_back(_weights[k * width]);
  }
  ioCurve->Extrapol(KORFrFFormTools::WithIndexOffset(*_knotVector, _indexOffset), _isRational, points,
                    _isRational ? weights.data() : nullptr);
  if (_isLimited == 1)
    Relimit(ioCurve);
}

void KORFrFNurbsMultiForm::ExtrapolAPNurbs(KORPNurbs* ioCurve)
{
  if (!ioCurve || !_knotVector)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const size_t nbPoles = static_cast<size_t>(GetNumberOfCPsByForm());
  const size_t width = static_cast<size_t>(_nbForms);
  std::vector<double> pairs;
  std::vector<double> weights;
  for (size_t k = 0; k < nbPoles; ++k)
  {
    pairs.push_back(_poles[k * width].GetX());
    pairs.push_back(_poles[k * width].GetY());
    if (_isRational)
      weights.push_back(_weights[k * width]);
  }
  KORKnotVector knotVector = KORFrFFormTools::WithIndexOffset(*_knotVector, _indexOffset);
  ioCurve->Extrapol(knotVector, _isRational, pairs.data(), _isRational ? weights.data() : nullptr);
  if (_isLimited == 1)
    Relimit(ioCurve);
}

namespace
{
// The inner knots where a form is not C2.
std::vector<double> C2Cuts(const KORFrFNurbsMultiForm& iForm)
{
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(*iForm.GetKnotVector());
  std::vector<double> cuts;
  for (size_t k = 1; k + 1 < knots.values.size(); ++k)
    if (knots.multiplicities[k] > knots.degree - 2)
      cuts.push_back(knots.values[k]);
  return cuts;
}

// Splits a copy of the form where it is not C2 and makes one curve per piece. A limited piece whose
// visible polygon is shorter than the minimum length makes no curve when a curve was made before it:
// that curve's last pole moves onto the piece's last pole. A short piece with no curve before it keeps
// a curve of its own.
void MakeC2Curves(const KORFrFNurbsMultiForm& iForm, const std::vector<double>& iCuts, double iMinLength,
                  CurveMaker& ioMaker)
{
  if (iCuts.empty())
  {
    ioMaker.Make(iForm);
    return;
  }
  KORFrFNurbsMultiForm copy(iForm);
  std::unique_ptr<KORFrFNurbsMultiForm*[]> raw(copy.Explode(iCuts.data(), static_cast<long>(iCuts.size())));
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> pieces;
  for (size_t k = 0; k < iCuts.size() + 2 && raw[k]; ++k)
    pieces.emplace_back(raw[k]);

  bool made = false;
  for (const auto& piece : pieces)
  {
    if (piece->IsLimited() == 2)
      continue;
    if (piece->IsLimited() == 1 && made)
    {
      double low = 0.0;
      double high = 0.0;
      piece->GetLimits(low, high);
      if (ioMaker.Length(*piece, low, high) < iMinLength)
      {
        ioMaker.MoveLastPole(piece->GetOneControlPoint(piece->GetNumberOfCPsByForm(), 1));
        continue;
      }
    }
    made = ioMaker.Make(*piece) || made;
  }
}
} // namespace

KORNurbsCurve** KORFrFNurbsMultiForm::ConvertToC2NurbsCurves(KORGeoFactory* iFactory, long& oCount, double iMinLength)
{
  oCount = 0;
  if (_isLimited == 2)
    return nullptr;
  if (!iFactory || !_knotVector)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);

  struct NurbsMaker : CurveMaker
  {
    KORGeoFactory* factory;
    std::vector<KORNurbsCurve*> curves;
    bool Make(const KORFrFNurbsMultiForm& iPiece) override
    {
      KORNurbsCurve* curve = iPiece.ConvertToNurbsCurve(factory);
      if (curve)
        curves.push_back(curve);
      return curve != nullptr;
    }
    double Length(const KORFrFNurbsMultiForm& iPiece, double iStart, double iEnd) const override
    {
      return iPiece.Get3DPolygonLength(iStart, iEnd, nullptr);
    }
    void MoveLastPole(const KORMathPoint& iPoint) override
    {
      KORNurbsCurve* curve = curves.back();
      curve->SetOneControlPoint(curve->GetKnotVector()->GetNumberOfControlPoints(), iPoint);
    }
  } maker;
  maker.factory = iFactory;
  const std::vector<double> cuts = C2Cuts(*this);
  MakeC2Curves(*this, cuts, iMinLength, maker);
  auto result = new KORNurbsCurve*[cuts.size() + 1]();
  for (size_t k = 0; k < maker.curves.size(); ++k)
    result[k] = maker.curves[k];
  oCount = static_cast<long>(maker.curves.size());
  return result;
}

KORPNurbs** KORFrFNurbsMultiForm::ConvertToC2PNurbs(KORGeoFactory* iFactory, KORSurface* iSupport, long& oCount,
                                                    double iMinLength)
{
  oCount = 0;
  if (_isLimited == 2)
    return nullptr;
  if (!iFactory || !iSupport || !_knotVector)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);

  struct PlaneMaker : CurveMaker
  {
    KORGeoFactory* factory;
    KORSurface* support;
    std::vector<KORPNurbs*> curves;
    bool Make(const KORFrFNurbsMultiForm& iPiece) override
    {
      KORPNurbs* curve = iPiece.ConvertToPNurbs(factory, support);
      if (curve)
        curves.push_back(curve);
      return curve != nullptr;
    }
    double Length(const KORFrFNurbsMultiForm& iPiece, double iStart, double iEnd) const override
    {
      return iPiece.Get3DPolygonLength(iStart, iEnd, support);
    }
    void MoveLastPole(const KORMathPoint& iPoint) override
    {
      KORPNurbs* curve = curves.back();
      curve->SetOneControlPoint(curve->GetNumberOfControlPoints(), support->CreateParam(iPoint.GetX(), iPoint.GetY()));
    }
  } maker;
  maker.factory = iFactory;
  maker.support = iSupport;
  const std::vector<double> cuts = C2Cuts(*this);
  MakeC2Curves(*this, cuts, iMinLength, maker);
  auto result = new KORPNurbs*[cuts.size() + 1]();
  for (size_t k = 0; k < maker.curves.size(); ++k)
    result[k] = maker.curves[k];
  oCount = static_cast<long>(maker.curves.size());
  return result;
}

void KORFrFNurbsMultiForm::CreateCurve(KORGeoFactory* iFactory, KORNurbsCurve*& oCurve) const
{
  RequireOneForm();
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const KORMathSetOfPoints points(GetNumberOfCPsByForm(), _poles.data());
  oCurve = iFactory->CreateNurbsCurve(*_knotVector, _isRational, points, _isRational ? _weights.data() : nullptr,
                                      KORParameterizationAsGiven);
}

void KORFrFNurbsMultiForm::Break(long& ioCount, long* iKnotIndices, double& ioStart, double& ioEnd,
                                 KORFrFNurbsMultiForm** ioPieces)
{
  RequireOneForm();
  if (!ioPieces || ioCount < 0 || (ioCount > 0 && !iKnotIndices))
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  if (ioCount == 0)
  {
    ioPieces[0] = this;
    return;
  }
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(*_knotVector);
  const long nbKnots = static_cast<long>(knots.values.size());
  for (long k = 0; k < ioCount; ++k)
    if (iKnotIndices[k] < 1 || iKnotIndices[k] > nbKnots - 2 || (k > 0 && iKnotIndices[k] <= iKnotIndices[k - 1]))
      KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);

  // A start or end within the tolerance of a knot is that knot; the parts outside [start, end] are
  // dropped.
  auto snap = [&](double iValue) {
    for (const double knot : knots.values)
      if (std::fabs(iValue - knot) <= kBreakTolerance)
        return knot;
    return iValue;
  };
  const double start = std::max(snap(std::min(ioStart, ioEnd)), knots.values.front());
  const double end = std::min(snap(std::max(ioStart, ioEnd)), knots.values.back());
  if (end - start <= kBreakTolerance)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  std::vector<double> bounds = {start};
  for (long k = 0; k < ioCount; ++k)
  {
    const double value = knots.values[static_cast<size_t>(iKnotIndices[k])];
    if (value > start + kBreakTolerance && value < end - kBreakTolerance)
      bounds.push_back(value);
  }
  bounds.push_back(end);

  // The cuts are raised to the degree on a copy: the caller's multi-form keeps its knots.
  KORFrFNurbsMultiForm work(*this);
  const std::vector<long> multiplicities(bounds.size(), knots.degree);
  work.MultipleKnotInsertion(bounds.data(), multiplicities.data(), static_cast<long>(bounds.size()));
  const std::vector<double> newKnots = KORFrFFormTools::KnotsOf(*work._knotVector).values;
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> pieces;
  for (size_t k = 0; k + 1 < bounds.size(); ++k)
    pieces.emplace_back(work.PieceBetween(KORFrFFormTools::FindKnot(newKnots, bounds[k]),
                                          KORFrFFormTools::FindKnot(newKnots, bounds[k + 1])));
  for (size_t k = 0; k < pieces.size(); ++k)
    ioPieces[k] = pieces[k].release();
  ioCount = static_cast<long>(bounds.size()) - 2;
  ioStart = start;
  ioEnd = end;
}

void KORFrFNurbsMultiForm::KORTransfertCnCurve(KORGeoFactory* iFactory, long& iOrder, double& ioStart, double& ioEnd,
                                               long& oCount, KORNurbsCurve**& oCurves)
{
  RequireOneForm();
  const long nbKnots = _knotVector->GetNumberOfKnots();
  std::vector<long> cuts(static_cast<size_t>(std::max(nbKnots - 2, 1L)));
  long nbCuts = 0;
  long* cutIndices = cuts.data();
  ContinuityCn(iOrder, nbCuts, cutIndices);
  std::vector<KORFrFNurbsMultiForm*> pieces(static_cast<size_t>(nbCuts) + 1, nullptr);
  Break(nbCuts, cutIndices, ioStart, ioEnd, pieces.data());
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> owned;
  if (pieces[0] != this)
    for (long k = 0; k <= nbCuts; ++k)
      owned.emplace_back(pieces[static_cast<size_t>(k)]);

  oCount = nbCuts + 1;
  oCurves = new KORNurbsCurve*[static_cast<size_t>(oCount)]();
  for (long k = 0; k < oCount; ++k)
    pieces[static_cast<size_t>(k)]->CreateCurve(iFactory, oCurves[k]);
}

void KORFrFNurbsMultiForm::VisuPoles(KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  for (const KORMathPoint& pole : _poles)
    iFactory->CreateCartesianPoint(pole);
}

void KORFrFNurbsMultiForm::VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioCount) const
{
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  KORFrFDisplay::RemoveObjects(iFactory, ioPoints, ioCount);
  ioPoints = new KORCartesianPoint*[_poles.size()]();
  for (size_t k = 0; k < _poles.size(); ++k)
    ioPoints[k] = iFactory->CreateCartesianPoint(_poles[k]);
  ioCount = static_cast<long>(_poles.size());
}

void KORFrFNurbsMultiForm::VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioPointCount,
                                     KORLine**& ioLines, long& ioLineCount) const
{
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  KORFrFDisplay::RemoveObjects(iFactory, ioLines, ioLineCount);
  VisuPoles(iFactory, ioPoints, ioPointCount);
  const long nbPoles = GetNumberOfCPsByForm();
  const long nbForms = _nbForms;
  const long size = std::max(2 * nbPoles * nbForms - nbPoles - nbForms, 0L);
  ioLines = new KORLine*[static_cast<size_t>(size) + 1]();
  auto point = [&](long iPole, long iForm) { return ioPoints[iPole * nbForms + iForm]; };
  auto addLine = [&](KORCartesianPoint* iFrom, KORCartesianPoint* iTo) {
    if (!iFrom || !iTo)
      return;
    // Coincident poles make no line: that one is skipped.
    try
    {
      if (KORLine* line = iFactory->CreateLine(iFrom, iTo))
        ioLines[ioLineCount++] = line;
    }
    catch (KORError&)
    {
    }
  };
  for (long f = 0; f < nbForms; ++f)
    for (long p = 1; p < nbPoles; ++p)
      addLine(point(p - 1, f), point(p, f));
  for (long p = 0; p < nbPoles; ++p)
    for (long f = 1; f < nbForms; ++f)
      addLine(point(p, f - 1), point(p, f));
}
