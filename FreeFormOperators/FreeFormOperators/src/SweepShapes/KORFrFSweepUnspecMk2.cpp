#include "KORFrFSweepUnspecMk2.h"

#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCoupling.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSweepSectionsByDomain.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"

#include <memory>
#include <vector>

namespace
{
// Refuses a missing profile before the base links the shape into the chain of iPrevious.
KORFrFSweepShape* FrFUnspecCheckedPrevious(KORFrFSweepShape* iPrevious, const KORFrFProfile* iProfile)
{
  if (!iProfile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepUnspecMk2", "KORFrFProfile");
  return iPrevious;
}

using FrFUnspecPointSet = std::unique_ptr<KORMathSetOfPoints>;
} // namespace

KORFrFSweepUnspecMk2::KORFrFSweepUnspecMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                           KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                           long iNbConstraints, KORFrFSweepShape* iPrevious, KORFrFProfile* iProfile,
                                           unsigned char iOwns)
  : KORFrFSweepShapeMk2(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints,
                        FrFUnspecCheckedPrevious(iPrevious, iProfile), iOwns),
    _profile(iProfile), _ownsProfile(iOwns)
{
}

KORFrFSweepUnspecMk2::~KORFrFSweepUnspecMk2()
{
  if (_ownsProfile)
    Remove(_profile);
  _profile = nullptr;
}

long KORFrFSweepUnspecMk2::GetNumberOfSurfaces() const
{
  return _profile->GetNumberOfSegments();
}

long KORFrFSweepUnspecMk2::GetNumberOfPoints() const
{
  return _profile->GetNumberOfPoints();
}

KORFrFProfile* KORFrFSweepUnspecMk2::GetProfile() const
{
  return _profile;
}

void KORFrFSweepUnspecMk2::Eval(double iW, double* oValues) const
{
  KORMathTransformation transformation;
  GetTransformation(iW, transformation);
  _profile->ApplyTransformation(&transformation, oValues);
}

void KORFrFSweepUnspecMk2::Eval(double iW, KORMathSetOfPoints* oPoints) const
{
  KORMathTransformation transformation;
  GetTransformation(iW, transformation);
  _profile->ApplyTransformation(&transformation, oPoints);
}

KORFrFNurbsMultiForm** KORFrFSweepUnspecMk2::GetProfile(double iW) const
{
  const long pieces = _profile->GetNumberOfSegments();
  KORMathTransformation transformation;
  GetTransformation(iW, transformation);
  std::vector<KORMathSetOfPoints*> raw(static_cast<size_t>(pieces), nullptr);
  _profile->ApplyTransformation(&transformation, raw.data());
  std::vector<FrFUnspecPointSet> sets(raw.begin(), raw.end());
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> forms;
  forms.reserve(sets.size());
  for (long i = 0; i < pieces; ++i)
  {
    const KORFrFNurbsMultiForm* piece = _profile->GetOneSegment(i);
    const KORMathSetOfPoints* set = sets[i].get();
    forms.emplace_back(new KORFrFNurbsMultiForm(&set, piece->IsRational(), piece->GetKnotVector(), 3, 1,
                                                piece->GetWeights()));
  }
  auto** result = new KORFrFNurbsMultiForm*[static_cast<size_t>(pieces)];
  for (long i = 0; i < pieces; ++i)
    result[i] = forms[i].release();
  return result;
}

KORFrFShapeResult* KORFrFSweepUnspecMk2::GetSection(const KORMathSetOfPointsND* iParameters) const
{
  if (!iParameters)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepUnspecMk2::GetSection", "KORMathSetOfPointsND");
  const long count = iParameters->GetNumberOfPoints();
  const long pieces = _profile->GetNumberOfSegments();
  if (count < 1)
    return new KORFrFMultiFormResult();
  // sets[j * pieces + i]: piece i at parameter j.
  std::vector<FrFUnspecPointSet> sets(static_cast<size_t>(count * pieces));
  std::vector<KORMathSetOfPoints*> raw(static_cast<size_t>(pieces), nullptr);
  KORMathTransformation transformation;
  for (long j = 0; j < count; ++j)
  {
    transformation = KORMathTransformation();
    GetTransformation(iParameters->GetPoint(j)[0], transformation);
    _profile->ApplyTransformation(&transformation, raw.data());
    for (long i = 0; i < pieces; ++i)
      sets[j * pieces + i].reset(raw[i]);
  }
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> forms;
  std::vector<const KORMathSetOfPoints*> column(static_cast<size_t>(count));
  std::vector<double> weights;
  for (long i = 0; i < pieces; ++i)
  {
    const KORFrFNurbsMultiForm* piece = _profile->GetOneSegment(i);
    for (long j = 0; j < count; ++j)
      column[j] = sets[j * pieces + i].get();
    const double* pieceWeights = piece->GetWeights();
    const long poles = piece->GetNumberOfCPs();
    weights.clear();
    for (long j = 0; pieceWeights && j < count; ++j)
      weights.insert(weights.end(), pieceWeights, pieceWeights + poles);
    forms.emplace_back(new KORFrFNurbsMultiForm(column.data(), piece->IsRational(), piece->GetKnotVector(), 3, count,
                                                pieceWeights ? weights.data() : nullptr));
  }
  return KORFrFSweepResultOf(forms);
}

KORFrFShapeResult* KORFrFSweepUnspecMk2::GetSection(KORMathSetOfPointsND** iParameters)
{
  return KORFrFSweepSectionsByDomain(*this, iParameters);
}

void KORFrFSweepUnspecMk2::EvalCoupledParam(double iW, long iIndex, KORMathPoint* iHint, KORFrFCCvParam& oParam) const
{
  if (_coupling->EvalCouplingParameters(iW, iIndex, oParam, iHint))
    return;
  // Couplings other than the intersection one answer only by arc and curve parameter.
  long arc = 0;
  KORCrvParam param;
  if (!_coupling->EvalCouplingParameters(iW, iIndex, arc, param))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Sweep Section Evaluation");
  oParam = KORFrFCCvParam(arc, param, 0.0);
}
