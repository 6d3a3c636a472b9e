#ifndef KORSweepShell_h
#define KORSweepShell_h

#include "KORFrFCouplingCutReuse.h"
#include "KORFrFMovingFrame.h"
#include "KORGeneralizedSweepSurfaceMk2.h"

#include <cstring>

// What the sweep operators share: an inner generalized sweep that receives their definition and answers
// their result queries. Queries on the definition bring it up to date first (BringUpToDate, the
// operator's); the iteration over results is forwarded as it stands.
template <class Interface>
class KORSweepShell : public Interface
{
public:
  KORSweepShell(const KORSweepShell&) = delete;
  KORSweepShell& operator=(const KORSweepShell&) = delete;
  ~KORSweepShell() override { delete _inner; }

  const char* IsA() const override { return _name; }
  // True for the operator's name and the inner sweep's.
  int IsAKindOf(const char* iClassName) const override
  {
    if (!iClassName)
      return 0;
    return std::strcmp(iClassName, _name) == 0 || std::strcmp(iClassName, _inner->IsA()) == 0;
  }

  void Run() override
  {
    // A definition built by this run and the run itself read one state of the guides: the couplings the
    // definition makes keep their cuts until the run ends (KeepCutsForRun).
    KORFrFCouplingCutReuse reuse;
    _cutReuse = &reuse;
    try
    {
      BringUpToDate();
    }
    catch (...)
    {
      // A failed definition removed the couplings it made.
      reuse.Forget();
      _cutReuse = nullptr;
      throw;
    }
    _cutReuse = nullptr;
    _inner->Run();
  }
  long GetNumberOfAllProfiles() override
  {
    BringUpToDate();
    return _inner->GetNumberOfAllProfiles();
  }
  KORCurve** GetAllProfiles(double iW, KORGeoFactory* iFactory) override
  {
    BringUpToDate();
    return _inner->GetAllProfiles(iW, iFactory);
  }
  KORCurve** GetAllProfiles(const KORFrFCCvParam& iParam, KORGeoFactory* iFactory) override
  {
    BringUpToDate();
    return _inner->GetAllProfiles(iParam, iFactory);
  }
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation) override
  {
    return GetTransformation(iW, oTransformation, nullptr);
  }
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation,
                                  KORMathPoint* oGuidePoints) override
  {
    BringUpToDate();
    return _inner->GetTransformation(iW, oTransformation, oGuidePoints);
  }
  void GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override
  {
    BringUpToDate();
    _inner->GetLocalFrame(iParam, oAxis);
  }
  KORFrFProfile* GetGeneralizedProfile() override
  {
    BringUpToDate();
    return _inner->GetGeneralizedProfile();
  }
  KORFrFProfile* GetMasterProfile() override
  {
    BringUpToDate();
    return _inner->GetMasterProfile();
  }

  long GetNumberOfSweeps() override
  {
    BringUpToDate();
    return _inner->GetNumberOfSweeps();
  }
  void BeginningSweep() override
  {
    BringUpToDate();
    _inner->BeginningSweep();
  }
  int NextSweep() override { return _inner->NextSweep(); }
  long GetNumberOfSurfaces() override { return _inner->GetNumberOfSurfaces(); }
  KORSweepSurface** GetSurfaces() override { return _inner->GetSurfaces(); }
  KORSweepSurface** ExtractSurfaces() override { return _inner->ExtractSurfaces(); }
  // Nothing to count before the definition exists.
  long GetNumberOfExtrudedSweeps() override { return HasShape() ? _inner->GetNumberOfExtrudedSweeps() : 0; }
  void BeginningExtrudedSweep() override { _inner->BeginningExtrudedSweep(); }
  int NextExtrudedSweep() override { return _inner->NextExtrudedSweep(); }
  long GetNumberOfExtrudedSurfaces() override { return _inner->GetNumberOfExtrudedSurfaces(); }
  KORExtrudedSweepSurface** GetExtrudedSurfaces() override { return _inner->GetExtrudedSurfaces(); }

  KORGeneralizedSweepSurfaceMk2* GetInnerSweep() const { return _inner; }

protected:
  // iName is a literal: IsA answers it.
  KORSweepShell(KORGeoFactory* iFactory, const char* iName)
    : _inner(new KORGeneralizedSweepSurfaceMk2(iFactory, nullptr)), _name(iName)
  {
  }

  // Builds the definition when there is none and applies the inputs changed since.
  virtual void BringUpToDate() = 0;
  bool HasShape() const { return _inner && _inner->GetSweepShape() != nullptr; }
  // The operator's own frame that runs on the master guide being replaced follows the new guide: a
  // copy's duplicate of its source's frame would otherwise keep sweeping along the source's guide.
  static void FrameFollowsGuide(KORFrFMovingFrame* ioFrame, bool iOwned, const KORFrFCompositeCurve* iOldGuide,
                                KORFrFCompositeCurve* iNewGuide)
  {
    if (ioFrame && iOwned && iNewGuide && iNewGuide != iOldGuide && ioFrame->GetCcvMasterGuide() == iOldGuide)
      ioFrame->SetCcvMasterGuide(iNewGuide);
  }
  // A coupling the definition makes, inside Run: it reuses its cuts until the run ends.
  void KeepCutsForRun(KORFrFCoupling* iCoupling)
  {
    if (_cutReuse)
      _cutReuse->Add(iCoupling);
  }
  // For an operator whose inner sweep must go before the objects its pieces refer to.
  void DestroyInner()
  {
    delete _inner;
    _inner = nullptr;
  }

  KORGeneralizedSweepSurfaceMk2* _inner = nullptr;

private:
  const char* _name = nullptr;
  // The run's cut reuse while its definition is being brought up to date.
  KORFrFCouplingCutReuse* _cutReuse = nullptr;
};

#endif
