#include "KORConvertCcvToNurbs.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfileMk2.h"
#include "KORFrFSetOfBaseCurvesMk2.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"

#include <memory>
#include <vector>

namespace
{
constexpr const char* FrFBaseCreator = "CreateFrFSetOfBaseCurves";

[[noreturn]] void FrFRaiseMissing(const char* iType)
{
  KORFrFRaise(0x20003, __FILE__, __LINE__, FrFBaseCreator, iType);
}

[[noreturn]] void FrFRaiseProfiles()
{
  KORFrFRaise(0x20008, __FILE__, __LINE__, "Profiles");
}

// The profiles made so far: removed on a failure, handed to the set otherwise.
class FrFProfileBatch
{
public:
  FrFProfileBatch() = default;
  FrFProfileBatch(const FrFProfileBatch&) = delete;
  FrFProfileBatch& operator=(const FrFProfileBatch&) = delete;
  ~FrFProfileBatch()
  {
    for (KORFrFProfile*& profile : _profiles)
      Remove(profile);
  }
  void Add(KORFrFProfile* iProfile) { _profiles.push_back(iProfile); }
  KORFrFProfile* operator[](long iIndex) const { return _profiles[iIndex]; }
  long Count() const { return static_cast<long>(_profiles.size()); }
  KORFrFSetOfBaseCurvesMk2* HandOver(long iClosure)
  {
    auto* set = new KORFrFSetOfBaseCurvesMk2(Count(), _profiles.data(), 1, iClosure);
    _profiles.clear();
    return set;
  }

private:
  std::vector<KORFrFProfile*> _profiles;
};

// The converted lists of multiforms: their forms are freed on a failure, until a profile takes them.
class FrFConvertedLists
{
public:
  FrFConvertedLists() = default;
  FrFConvertedLists(const FrFConvertedLists&) = delete;
  FrFConvertedLists& operator=(const FrFConvertedLists&) = delete;
  ~FrFConvertedLists()
  {
    for (KORListPtrKORFrFNurbsMultiForm* list : _lists)
    {
      for (KORFrFNurbsMultiForm* form : *list)
        delete form;
      delete list;
    }
  }
  void Adopt(KORListPtrKORFrFNurbsMultiForm* iList)
  {
    _lists.push_back(iList ? iList : new KORListPtrKORFrFNurbsMultiForm);
  }
  KORListPtrKORFrFNurbsMultiForm* operator[](long iIndex) const { return _lists[iIndex]; }
  KORFrFNurbsMultiForm* Form(long iList, long iSegment) const { return (*_lists[iList])[static_cast<int>(iSegment) + 1]; }
  // The forms of list iIndex now belong to a profile.
  void Release(long iIndex) { _lists[iIndex]->RemoveAll(); }

private:
  std::vector<KORListPtrKORFrFNurbsMultiForm*> _lists;
};

void FrFCheckCurves(long iCount, KORFrFCompositeCurve** iCurves)
{
  if (iCount < 1)
    FrFRaiseProfiles();
  for (long i = 0; i < iCount; ++i)
  {
    if (!iCurves[i])
      FrFRaiseMissing("KORFrFCompositeCurve");
  }
}

// One degree and one knot vector for the forms; the reference form, when there is one, gives the range.
void FrFHomogenize(std::vector<KORFrFNurbsMultiForm*>& ioForms, long iReference, double iTolerance)
{
  const long count = static_cast<long>(ioForms.size());
  KORFrFHomogenization tool(ioForms.data(), count, nullptr, 0, nullptr, ADVANCED);
  if (iTolerance > 0.0)
    tool.SetTolerance(iTolerance);
  if (iReference >= 0)
    tool.SetReferenceMultiForm(iReference);
  tool.Compute(1);
  const long poles = ioForms[0]->GetNumberOfCPsByForm();
  for (const KORFrFNurbsMultiForm* form : ioForms)
  {
    if (form->GetNumberOfCPsByForm() != poles)
      KORFrFRaise(0x20003, __FILE__, __LINE__, FrFBaseCreator);
  }
}

// Tangent forms are needed for every segment when an end uses them.
void FrFCheckTangentForms(bool iUsed, KORFrFNurbsMultiForm** iForms, long iSegments)
{
  if (!iUsed)
    return;
  if (!iForms)
    FrFRaiseMissing("KORFrFNurbsMultiForm");
  for (long j = 0; j < iSegments; ++j)
  {
    if (!iForms[j])
      FrFRaiseMissing("KORFrFNurbsMultiForm");
  }
}

void FrFSetTangency(KORFrFProfile* ioProfile, KORMathVector* iVector, KORFrFNurbsMultiForm** iForms, long iSegments)
{
  if (iVector)
    static_cast<KORFrFProfileMk2*>(ioProfile)->SetTangency(iVector);
  else
    ioProfile->SetTangency(iForms, iSegments);
}

std::unique_ptr<KORConvertCcvToNurbs> FrFOrientedConversion(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve,
                                                            long iOrientation)
{
  auto converter = std::make_unique<KORConvertCcvToNurbs>(iFactory, iCurve);
  converter->SetRationalAllowed(0);
  converter->SetOutputDimension(-3);
  converter->SetCcvOrientation(iOrientation);
  converter->Run();
  return converter;
}
} // namespace

KORFrFSetOfBaseCurves* CreateSetOfBaseCurves(long iCount, KORFrFProfile** iProfiles)
{
  if (!iProfiles)
    FrFRaiseMissing("KORFrFProfile");
  if (iCount < 0)
    FrFRaiseProfiles();
  for (long i = 0; i < iCount; ++i)
  {
    if (!iProfiles[i])
      FrFRaiseMissing("KORFrFProfile");
  }
  return new KORFrFSetOfBaseCurvesMk2(iCount, iProfiles, 0);
}

KORFrFSetOfBaseCurves* CreateSetOfBaseCurves(KORGeoFactory* iFactory, long iCount, KORFrFCompositeCurve** iCurves,
                                             long iReference)
{
  if (!iCurves)
    FrFRaiseMissing("KORFrFCompositeCurve");
  if (!iFactory)
    FrFRaiseMissing("KORGeoFactory");
  FrFCheckCurves(iCount, iCurves);
  if (iReference >= iCount)
    FrFRaiseProfiles();
  FrFProfileBatch profiles;
  for (long i = 0; i < iCount; ++i)
    profiles.Add(CreateProfile(iFactory, iCurves[i]));
  const long segments = profiles[0]->GetNumberOfSegments();
  for (long i = 1; i < iCount; ++i)
  {
    if (profiles[i]->GetNumberOfSegments() != segments)
      FrFRaiseProfiles();
  }
  std::vector<KORFrFNurbsMultiForm*> forms(iCount);
  for (long j = 0; j < segments; ++j)
  {
    for (long i = 0; i < iCount; ++i)
      forms[i] = profiles[i]->GetOneSegment(j);
    FrFHomogenize(forms, iReference, 0.0);
  }
  for (long i = 0; i < iCount; ++i)
    profiles[i]->ComputeNbPts();
  return profiles.HandOver(0);
}

// The set owns the profiles it made: nothing else would release them.
KORFrFSetOfBaseCurves* CreateSetOfBaseCurves(KORGeoFactory* iFactory, KORFrFCoupling* iCoupling)
{
  if (!iCoupling)
    FrFRaiseMissing("KORFrFCoupling");
  if (!iFactory)
    FrFRaiseMissing("KORGeoFactory");
  const long count = iCoupling->GetNumberOfCurve();
  if (count < 1)
    FrFRaiseProfiles();
  FrFProfileBatch profiles;
  for (long i = 0; i < count; ++i)
  {
    const KORFrFCompositeCurve* curve = iCoupling->GetOneCompositeCurve(i);
    if (!curve)
      FrFRaiseMissing("KORFrFCompositeCurve");
    profiles.Add(CreateProfile(iFactory, const_cast<KORFrFCompositeCurve*>(curve)));
  }
  return profiles.HandOver(0);
}

KORFrFSetOfBaseCurves* CreateSetOfBaseCurves(KORGeoFactory* iFactory, long iCount, KORFrFCompositeCurve** iCurves,
                                             long* iOrientations, long iStartTangency, long iEndTangency,
                                             KORMathVector* iStartVector, KORMathVector* iEndVector,
                                             KORFrFNurbsMultiForm** iStartTangents,
                                             KORFrFNurbsMultiForm** iEndTangents, long iReference, long iClosure)
{
  if (!iCurves)
    FrFRaiseMissing("KORFrFCompositeCurve");
  if (!iFactory)
    FrFRaiseMissing("KORGeoFactory");
  if (!iOrientations)
    FrFRaiseMissing("Orientations");
  FrFCheckCurves(iCount, iCurves);
  for (long i = 0; i < iCount; ++i)
  {
    if (iOrientations[i] != 1 && iOrientations[i] != -1)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Orientations");
  }
  if (iReference < 0 || iReference >= iCount)
    FrFRaiseProfiles();

  std::vector<std::unique_ptr<KORConvertCcvToNurbs>> converters;
  FrFConvertedLists lists;
  for (long i = 0; i < iCount; ++i)
  {
    converters.push_back(FrFOrientedConversion(iFactory, iCurves[i], iOrientations[i]));
    lists.Adopt(converters.back()->GetListOfNurbsMultiForm());
  }
  // Every profile needs as many segments as the first, or the sweep would pair segments that do not match.
  const long segments = lists[0]->Size();
  for (long i = 0; i < iCount; ++i)
  {
    if (segments < 1 || lists[i]->Size() != segments)
      FrFRaiseProfiles();
  }
  const bool startForms = iStartTangency && !iStartVector;
  const bool endForms = iEndTangency && !iEndVector;
  FrFCheckTangentForms(startForms, iStartTangents, segments);
  FrFCheckTangentForms(endForms, iEndTangents, segments);

  // A single curve homogenises both ends' tangent forms too: the one profile keeps whichever it is given.
  if (iCount > 1 || startForms || endForms)
  {
    const double tolerance = iFactory->GetResolution();
    for (long j = 0; j < segments; ++j)
    {
      std::vector<KORFrFNurbsMultiForm*> forms;
      for (long i = 0; i < iCount; ++i)
        forms.push_back(lists.Form(i, j));
      if (startForms)
        forms.push_back(iStartTangents[j]);
      if (endForms)
        forms.push_back(iEndTangents[j]);
      FrFHomogenize(forms, iReference, tolerance);
    }
  }

  FrFProfileBatch profiles;
  for (long i = 0; i < iCount; ++i)
  {
    profiles.Add(CreateProfile(iFactory, iCurves[i], lists[i]));
    lists.Release(i);
  }
  if (iStartTangency)
    FrFSetTangency(profiles[0], iStartVector, iStartTangents, segments);
  if (iEndTangency)
    FrFSetTangency(profiles[iCount - 1], iEndVector, iEndTangents, segments);
  static_cast<KORFrFProfileMk2*>(profiles[iReference])->SetConvertProfileToCcv(converters[iReference].release());
  for (long i = 0; iCount > 1 && i < iCount; ++i)
    static_cast<KORFrFProfileMk2*>(profiles[i])->SetMultiProfile();
  KORFrFSetOfBaseCurvesMk2* set = profiles.HandOver(iClosure);
  set->SetOrientations(iOrientations);
  return set;
}

void Remove(KORFrFSetOfBaseCurves*& ioBaseCurves)
{
  delete ioBaseCurves;
  ioBaseCurves = nullptr;
}
