#include "KORFrFSetOfBaseCurvesMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORListPtrKORFrFProfile.h"

#include <vector>

namespace
{
KORFrFCompositeCurve* FrFInitCurveOf(const KORFrFProfile* iProfile)
{
  return iProfile ? iProfile->GetInitCcv() : nullptr;
}
} // namespace

KORFrFSetOfBaseCurvesMk2::KORFrFSetOfBaseCurvesMk2(long iCount, KORFrFProfile** iProfiles, unsigned char iOwns,
                                                   long iClosure)
  : _BaseCurves(std::make_unique<KORListPtrKORFrFProfile>()), _OwnsBaseCurves(iOwns), _Closure(iClosure)
{
  for (long i = 0; i < iCount && iProfiles; ++i)
    _BaseCurves->Append(iProfiles[i]);
}

KORFrFSetOfBaseCurvesMk2::~KORFrFSetOfBaseCurvesMk2()
{
  if (!_OwnsBaseCurves)
    return;
  for (KORFrFProfile*& profile : *_BaseCurves)
    Remove(profile);
}

long KORFrFSetOfBaseCurvesMk2::GetNumberOfBaseCurves() const
{
  return _BaseCurves->Size();
}

KORFrFProfile* KORFrFSetOfBaseCurvesMk2::GetOneBaseCurve(long iIndex) const
{
  if (iIndex < 0 || iIndex >= _BaseCurves->Size())
    return nullptr;
  return (*_BaseCurves)[static_cast<int>(iIndex) + 1];
}

void KORFrFSetOfBaseCurvesMk2::SetOrientations(const long* iOrientations)
{
  if (!iOrientations)
    return;
  _Orientations.assign(iOrientations, iOrientations + _BaseCurves->Size());
  _OrientationsSet = true;
}

long KORFrFSetOfBaseCurvesMk2::GetOneBaseOrientation(long iIndex) const
{
  if (!_OrientationsSet || iIndex < 0 || iIndex >= static_cast<long>(_Orientations.size()))
    return 0;
  return _Orientations[iIndex];
}

void KORFrFSetOfBaseCurvesMk2::CheckIndex(long iIndex, long iLast) const
{
  if (iIndex < 0 || iIndex > iLast)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Index");
}

void KORFrFSetOfBaseCurvesMk2::SetAxis(long iIndex, KORMathAxis* iAxis)
{
  CheckIndex(iIndex, _BaseCurves->Size() - 1);
  GetOneBaseCurve(iIndex)->SetAxis(iAxis);
}

void KORFrFSetOfBaseCurvesMk2::Insert(long iIndex, KORFrFProfile* iProfile)
{
  if (!iProfile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSetOfBaseCurves", "KORFrFProfile");
  CheckIndex(iIndex, _BaseCurves->Size());
  KORFrFProfile* kept = _OwnsBaseCurves ? CreateProfile(iProfile) : iProfile;
  _BaseCurves->InsertAt(static_cast<int>(iIndex) + 1, kept);
  if (_OrientationsSet)
    _Orientations.insert(_Orientations.begin() + iIndex, 1);
}

void KORFrFSetOfBaseCurvesMk2::Append(KORFrFProfile* iProfile)
{
  Insert(_BaseCurves->Size(), iProfile);
}

// Profiles built from NURBS curves have no composite curve to share ends with: no fixed points then.
void KORFrFSetOfBaseCurvesMk2::ComputeFixedPointsOnce()
{
  _FixedPointsDone = 1;
  const long count = _BaseCurves->Size();
  if (count < 2)
    return;
  std::vector<KORFrFCompositeCurve*> curves;
  for (const KORFrFProfile* profile : *_BaseCurves)
  {
    curves.push_back(FrFInitCurveOf(profile));
    if (!curves.back())
      return;
  }
  KORMathPoint* start = nullptr;
  KORMathPoint* end = nullptr;
  const long* orientations = _OrientationsSet ? _Orientations.data() : nullptr;
  KORFrFSetOfBaseCurves::ComputeFixedPoints(count, curves.data(), orientations, start, end);
  _StartFixedPoint.reset(start);
  _EndFixedPoint.reset(end);
}

void KORFrFSetOfBaseCurvesMk2::ComputeFixedPoints(KORMathPoint*& oStart, KORMathPoint*& oEnd)
{
  if (!_FixedPointsDone)
    ComputeFixedPointsOnce();
  oStart = _StartFixedPoint ? new KORMathPoint(*_StartFixedPoint) : nullptr;
  oEnd = _EndFixedPoint ? new KORMathPoint(*_EndFixedPoint) : nullptr;
}
