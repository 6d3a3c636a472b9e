#ifndef KORGeneralizedSweepSurface_h
#define KORGeneralizedSweepSurface_h

#include "KORSkillValue.h"

class KORCurve;
class KORExtrudedSweepSurface;
class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFMovingFrame;
class KORFrFProfile;
class KORFrFSweepChecker;
class KORFrFSweepShape;
class KORGeoFactory;
class KORMathAxis;
class KORMathDirection;
class KORMathPoint;
class KORMathTransformation;
class KORSweepSurface;

// The sweep of a sweep shape into sweep surfaces of the caller's factory: the engine inside every sweep
// operator, which derive from this class and forward their result queries to it. Plain results come one
// list entry per generating shape; a multi-domain shape gives extruded sweep pieces, one list entry per
// master-guide curve.
class KORGeneralizedSweepSurface
{
public:
  virtual ~KORGeneralizedSweepSurface() = default;

  virtual const char* IsA() const = 0;
  virtual int IsAKindOf(const char* iClassName) const = 0;
  virtual void Run() = 0;
  virtual long GetNumberOfAllProfiles() = 0;
  // NURBS curves of the section (created in the factory) in a new array (the caller's), or null.
  virtual KORCurve** GetAllProfiles(double iW, KORGeoFactory* iFactory) = 0;
  virtual KORCurve** GetAllProfiles(const KORFrFCCvParam& iParam, KORGeoFactory* iFactory) = 0;
  virtual unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation) = 0;
  virtual unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation,
                                          KORMathPoint* oGuidePoints) = 0;
  virtual void GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) = 0;
  virtual void SetProfilePosition(KORMathAxis* iAxis) = 0;
  virtual const KORMathDirection* GetViewingDirection() = 0;
  virtual void SetViewingDirection(const KORMathDirection& iDirection) = 0;
  virtual KORFrFCompositeCurve* GetMasterGuide() = 0;
  virtual void SetMasterGuide(KORFrFCompositeCurve* iGuide) = 0;
  virtual KORFrFProfile* GetGeneralizedProfile() = 0;
  virtual KORFrFProfile* GetMasterProfile() = 0;
  virtual void SetMasterProfile(KORFrFCompositeCurve* iProfile) = 0;
  virtual void SetMovingFrame(KORFrFMovingFrame* iFrame) = 0;
  virtual KORFrFMovingFrame* GetMovingFrame() = 0;
  virtual void SetCanonicMode(long iMode) = 0;

  // Plain results, one per generating shape (newest first).
  virtual long GetNumberOfSweeps() = 0;
  virtual void BeginningSweep() = 0;
  virtual int NextSweep() = 0;
  virtual long GetNumberOfSurfaces() = 0;
  // The current result's array (the operator's); the surfaces belong to the factory's container.
  virtual KORSweepSurface** GetSurfaces() = 0;
  // A new array (the caller's) of the current result's surfaces; the result keeps none.
  virtual KORSweepSurface** ExtractSurfaces() = 0;

  // Extruded sweeps, one per master-guide curve, each with one piece per profile curve.
  virtual long GetNumberOfExtrudedSweeps() = 0;
  virtual void BeginningExtrudedSweep() = 0;
  virtual int NextExtrudedSweep() = 0;
  virtual long GetNumberOfExtrudedSurfaces() = 0;
  // The current extruded sweep's pieces (the operator's).
  virtual KORExtrudedSweepSurface** GetExtrudedSurfaces() = 0;
  // The sweep operators' checker is theirs: it lives until the next call, a change of input or the
  // operator's removal, and the caller never deletes it.
  virtual KORFrFSweepChecker* GetSweepChecker() = 0;

protected:
  KORGeneralizedSweepSurface() = default;
};

// A null factory or shape raises 0x20003 ("KORGeneralizedSweepSurface", the missing type). With BASIC the
// operator runs at once.
KORGeneralizedSweepSurface* CreateGeneralizedSweepSurface(KORGeoFactory* iFactory, KORFrFSweepShape* iShape,
                                                          KORSkillValue iMode);
// Deletes the operator (the surfaces stay in the factory) and nulls the pointer.
void Remove(KORGeneralizedSweepSurface*& ioOperator);

#endif
