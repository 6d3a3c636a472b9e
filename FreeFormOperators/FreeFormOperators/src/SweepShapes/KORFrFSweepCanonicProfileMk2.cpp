#include "KORFrFSweepCanonicProfileMk2.h"

#include "KORCurve.h"
#include "KORFrFImplicitProfile.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSweepSectionsByDomain.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"

#include <memory>
#include <vector>

namespace
{
// The implicit profile's evaluation modes.
constexpr long FrFCanonicPoles = 1;
constexpr long FrFCanonicPointSet = 2;
constexpr long FrFCanonicMultiForm = 3;
constexpr long FrFCanonicHomogeneous = 4;

[[noreturn]] void FrFCanonicFailed(int iLine)
{
  KORFrFRaise(0x20008, __FILE__, iLine, "Sweep Section Evaluation");
}

// Refuses a missing profile before the base links the shape into the chain of iPrevious.
KORFrFSweepShape* FrFCanonicCheckedPrevious(KORFrFSweepShape* iPrevious, const KORFrFImplicitProfile* iProfile)
{
  if (!iProfile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepCanonicProfileMk2", "KORFrFImplicitProfile");
  return iPrevious;
}
} // namespace

KORFrFSweepCanonicProfileMk2::KORFrFSweepCanonicProfileMk2(KORFrFSetOfGuides* iGuides,
                                                           KORFrFImplicitProfile* iProfile,
                                                           KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                                           KORFrFShapeConstraint** iConstraints,
                                                           long iNbConstraints, KORFrFSweepShape* iPrevious)
  : KORFrFSweepShapeMk2(iGuides, nullptr, iFrame, iCoupling, iConstraints, iNbConstraints,
                        FrFCanonicCheckedPrevious(iPrevious, iProfile), 0),
    _nbPoints(static_cast<int>(iProfile->GetNumberOfPoints())), _implicitProfile(iProfile)
{
}

KORFrFSweepCanonicProfileMk2::~KORFrFSweepCanonicProfileMk2()
{
  _implicitProfile = nullptr;
}

KORFrFImplicitProfile* KORFrFSweepCanonicProfileMk2::GetImplicitProfile() const
{
  return _implicitProfile;
}

KORFrFProfile* KORFrFSweepCanonicProfileMk2::GetProfile() const
{
  return nullptr;
}

long KORFrFSweepCanonicProfileMk2::GetNumberOfPoints() const
{
  return _nbPoints;
}

long KORFrFSweepCanonicProfileMk2::GetNumberOfSurfaces() const
{
  return 1;
}

unsigned char KORFrFSweepCanonicProfileMk2::IsRational() const
{
  return _implicitProfile->IsRational();
}

void KORFrFSweepCanonicProfileMk2::GetLocalFrame(double iW, KORMathAxis& oAxis) const
{
  if (!_movingFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepCanonicProfileMk2", "KORFrFMovingFrame");
  _movingFrame->GetAxisSystem(iW, oAxis);
}

void KORFrFSweepCanonicProfileMk2::Eval(double iW, double* oValues) const
{
  if (!_implicitProfile->Eval(iW, nullptr, FrFCanonicPoles, oValues))
    FrFCanonicFailed(__LINE__);
}

void KORFrFSweepCanonicProfileMk2::Eval(double iW, KORMathSetOfPoints* oPoints) const
{
  if (!_implicitProfile->Eval(iW, nullptr, FrFCanonicPointSet, oPoints))
    FrFCanonicFailed(__LINE__);
}

void KORFrFSweepCanonicProfileMk2::EvalRational(double iW, double* oValues) const
{
  if (!_implicitProfile->Eval(iW, nullptr, FrFCanonicHomogeneous, oValues))
    FrFCanonicFailed(__LINE__);
}

KORFrFNurbsMultiForm** KORFrFSweepCanonicProfileMk2::GetProfile(double iW) const
{
  std::unique_ptr<KORFrFNurbsMultiForm*[]> cell(new KORFrFNurbsMultiForm*[1]{nullptr});
  if (!_implicitProfile->Eval(iW, nullptr, FrFCanonicMultiForm, cell.get()) || !cell[0])
    FrFCanonicFailed(__LINE__);
  return cell.release();
}

KORFrFShapeResult* KORFrFSweepCanonicProfileMk2::GetSection(const KORMathSetOfPointsND* iParameters) const
{
  if (!iParameters)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepCanonicProfileMk2::GetSection", "KORMathSetOfPointsND");
  const long count = iParameters->GetNumberOfPoints();
  if (count < 1)
    return new KORFrFMultiFormResult();
  const KORCurve* curve = _implicitProfile->GetOneCurve(0);
  const KORKnotVector* knots = curve ? curve->GetKnotVector() : nullptr;
  if (!knots)
    FrFCanonicFailed(__LINE__);
  const long poles = _nbPoints;
  const bool rational = _implicitProfile->IsRational() != 0;
  std::vector<std::unique_ptr<KORMathSetOfPoints>> sets;
  sets.reserve(static_cast<size_t>(count));
  std::vector<double> weights(rational ? static_cast<size_t>(count * poles) : 0);
  std::vector<double> buffer(rational ? static_cast<size_t>(4 * poles) : 0);
  for (long j = 0; j < count; ++j)
  {
    const double w = iParameters->GetPoint(j)[0];
    sets.push_back(std::make_unique<KORMathSetOfPoints>(poles));
    KORMathSetOfPoints& set = *sets.back();
    if (!rational)
    {
      if (!_implicitProfile->Eval(w, nullptr, FrFCanonicPointSet, &set))
        FrFCanonicFailed(__LINE__);
      continue;
    }
    if (!_implicitProfile->Eval(w, nullptr, FrFCanonicHomogeneous, buffer.data()))
      FrFCanonicFailed(__LINE__);
    // The profile gives homogeneous poles; the multiform holds them in space with their weights.
    for (long i = 0; i < poles; ++i)
    {
      const double* h = buffer.data() + 4 * i;
      if (!(h[3] > 0.0))
        FrFCanonicFailed(__LINE__);
      set.SetPoint(KORMathPoint(h[0] / h[3], h[1] / h[3], h[2] / h[3]), i);
      weights[j * poles + i] = h[3];
    }
  }
  std::vector<const KORMathSetOfPoints*> raw;
  raw.reserve(sets.size());
  for (const auto& set : sets)
    raw.push_back(set.get());
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> forms;
  forms.emplace_back(new KORFrFNurbsMultiForm(raw.data(), rational ? 1 : 0, knots, 3, count,
                                              rational ? weights.data() : nullptr));
  return KORFrFSweepResultOf(forms);
}

KORFrFShapeResult* KORFrFSweepCanonicProfileMk2::GetSection(KORMathSetOfPointsND** iParameters)
{
  return KORFrFSweepSectionsByDomain(*this, iParameters);
}
