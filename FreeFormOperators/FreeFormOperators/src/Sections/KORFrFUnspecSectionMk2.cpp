#include "KORFrFUnspecSectionMk2.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"

#include <memory>
#include <vector>

namespace
{
using FrFSectionPointSets = std::vector<std::unique_ptr<KORMathSetOfPoints>>;

// The profile's segments placed by one transformation, one point set per segment.
FrFSectionPointSets FrFSectionPlacedSegments(const KORFrFProfile& iProfile, const KORMathTransformation& iPlacement)
{
  const long count = iProfile.GetNumberOfSegments();
  std::vector<KORMathSetOfPoints*> raw(static_cast<size_t>(count), nullptr);
  iProfile.ApplyTransformation(&iPlacement, raw.data());
  FrFSectionPointSets sets;
  sets.reserve(raw.size());
  for (KORMathSetOfPoints* set : raw)
    sets.emplace_back(set);
  return sets;
}

// Weights of a rational segment repeated for each of iForms forms (they come form after form).
std::vector<double> FrFSectionRepeatedWeights(const KORFrFNurbsMultiForm& iSegment, long iForms)
{
  const double* weights = iSegment.GetWeights();
  if (!iSegment.IsRational() || !weights)
    return {};
  const long poles = iSegment.GetNumberOfCPsByForm();
  std::vector<double> repeated;
  repeated.reserve(static_cast<size_t>(poles * iForms));
  for (long k = 0; k < iForms; ++k)
    repeated.insert(repeated.end(), weights, weights + poles);
  return repeated;
}

// A multiform of dimension 3 with one form per point set, on the segment's knot vector and weights.
KORFrFNurbsMultiForm* FrFSectionForms(const KORFrFNurbsMultiForm& iSegment,
                                      std::vector<const KORMathSetOfPoints*>& ioForms)
{
  const long forms = static_cast<long>(ioForms.size());
  const std::vector<double> weights = FrFSectionRepeatedWeights(iSegment, forms);
  const long rational = weights.empty() ? 0 : 1;
  return new KORFrFNurbsMultiForm(ioForms.data(), rational, iSegment.GetKnotVector(), 3L, forms,
                                  weights.empty() ? nullptr : weights.data());
}

// Frees a partly filled array of new multiforms when a later one fails.
struct FrFSectionFormArray
{
  explicit FrFSectionFormArray(long iCount) : forms(new KORFrFNurbsMultiForm*[static_cast<size_t>(iCount ? iCount : 1)]())
  , count(iCount)
  {
  }
  ~FrFSectionFormArray()
  {
    if (!forms)
      return;
    for (long i = 0; i < count; ++i)
      delete forms[i];
    delete[] forms;
  }
  KORFrFNurbsMultiForm** Release()
  {
    KORFrFNurbsMultiForm** out = forms;
    forms = nullptr;
    return out;
  }
  KORFrFNurbsMultiForm** forms;
  long count;
};
} // namespace

KORFrFUnspecSectionMk2::KORFrFUnspecSectionMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                               KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                               long iNbConstraints, KORFrFSection* iPrevious,
                                               KORFrFProfile* iProfile, unsigned char iOwner)
  : KORFrFSectionMk2(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints, iPrevious, iOwner),
    _Profile(iProfile), _SectionDomain(std::make_unique<KORMathInterval>(0., 1.)), _OwnsProfile(iOwner)
{
}

KORFrFUnspecSectionMk2::~KORFrFUnspecSectionMk2()
{
  if (_OwnsProfile)
    Remove(_Profile);
}

long KORFrFUnspecSectionMk2::GetNumberOfPoints() const
{
  return _Profile ? _Profile->GetNumberOfPoints() : 0;
}

long KORFrFUnspecSectionMk2::GetNumberOfSurfaces() const
{
  return _Profile ? _Profile->GetNumberOfSegments() : 0;
}

KORFrFNurbsMultiForm** KORFrFUnspecSectionMk2::GetProfile(double iT)
{
  if (!_Profile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSection", "KORFrFProfile");
  KORMathTransformation placement;
  GetTransformation(iT, placement);
  const FrFSectionPointSets sets = FrFSectionPlacedSegments(*_Profile, placement);
  const long count = static_cast<long>(sets.size());
  FrFSectionFormArray result(count);
  for (long i = 0; i < count; ++i)
  {
    std::vector<const KORMathSetOfPoints*> forms{sets[static_cast<size_t>(i)].get()};
    result.forms[i] = FrFSectionForms(*_Profile->GetOneSegment(i), forms);
  }
  return result.Release();
}

KORFrFNurbsMultiForm** KORFrFUnspecSectionMk2::GetSection(const KORMathSetOfPointsND* iParameters)
{
  if (!_Profile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSection", "KORFrFProfile");
  if (!iParameters)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSection", "KORMathSetOfPointsND");
  const long nbParameters = iParameters->GetNumberOfPoints();
  if (nbParameters < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Parameters");
  // placed[k][i]: segment i placed at parameter k.
  std::vector<FrFSectionPointSets> placed;
  placed.reserve(static_cast<size_t>(nbParameters));
  for (long k = 0; k < nbParameters; ++k)
  {
    KORMathTransformation placement;
    GetTransformation(iParameters->GetPoint(k)[0], placement);
    placed.push_back(FrFSectionPlacedSegments(*_Profile, placement));
  }
  const long count = _Profile->GetNumberOfSegments();
  FrFSectionFormArray result(count);
  std::vector<const KORMathSetOfPoints*> forms(static_cast<size_t>(nbParameters));
  for (long i = 0; i < count; ++i)
  {
    for (long k = 0; k < nbParameters; ++k)
      forms[static_cast<size_t>(k)] = placed[static_cast<size_t>(k)][static_cast<size_t>(i)].get();
    result.forms[i] = FrFSectionForms(*_Profile->GetOneSegment(i), forms);
  }
  return result.Release();
}

void KORFrFUnspecSectionMk2::Eval(double iT, double* oValues)
{
  if (!_Profile || !oValues)
    return;
  KORMathTransformation placement;
  GetTransformation(iT, placement);
  _Profile->ApplyTransformation(&placement, oValues);
}

void KORFrFUnspecSectionMk2::Eval(double iT, KORMathSetOfPoints* oPoints)
{
  if (!_Profile || !oPoints)
    return;
  KORMathTransformation placement;
  GetTransformation(iT, placement);
  _Profile->ApplyTransformation(&placement, oPoints);
}
