#ifndef KORFrFSweepShape_h
#define KORFrFSweepShape_h

#include "KORFrFGeneratingShape.h"

class KORCurve;
class KORFrFCCvParam;
class KORFrFCoupling;
class KORFrFMovingFrame;
class KORFrFNurbsMultiForm;
class KORFrFProfile;
class KORFrFSetOfBaseCurves;
class KORFrFSetOfGuides;
class KORFrFShapeConstraint;
class KORGeoFactory;
class KORMathAxis;
class KORMathPoint;
class KORMathTransformation;
class KORSectionSolverEngine;

// The generating shape of a sweep: it binds guides, profiles (base curves), a coupling between the guides,
// a moving frame along the master guide and shape constraints, splits w into domains that follow the
// master guide's curves, and may be one link of a chain of shapes (one per part of a multi-part sweep).
class KORFrFSweepShape : public KORFrFGeneratingShape
{
public:
  ~KORFrFSweepShape() override = default;

  // The four-argument form also passes the domains and the curve indices to the moving frame; the
  // arrays hold n x (c + 1) entries (c coupling curves): n for the master guide, then c per domain.
  virtual void SetDomains(KORMathInterval* iDomains, long iCount, long* iStarts, long* iEnds) = 0;
  using KORFrFGeneratingShape::SetDomains;
  virtual KORFrFSetOfGuides* GetSetOfGuides() const = 0;
  virtual void SetSetOfGuides(KORFrFSetOfGuides* iGuides) = 0;
  virtual KORFrFCoupling* GetCoupling() const = 0;
  virtual void SetCoupling(KORFrFCoupling* iCoupling) = 0;
  virtual KORFrFMovingFrame* GetMovingFrame() const = 0;
  virtual void SetMovingFrame(KORFrFMovingFrame* iFrame) = 0;
  virtual long GetNumberOfShapeConstraints() const = 0;
  virtual KORFrFShapeConstraint** GetShapeConstraints() const = 0;
  // Null when iIndex is not below the count.
  virtual KORFrFShapeConstraint* GetShapeConstraints(long iIndex) const = 0;
  virtual void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) = 0;
  virtual KORFrFSetOfBaseCurves* GetBaseCurves() const = 0;
  virtual void SetBaseCurves(KORFrFSetOfBaseCurves* iBaseCurves) = 0;
  virtual void SetMasterGuideOrientation(long iOrientation) = 0;
  virtual void SetMasterProfileOrientation(long iOrientation) = 0;
  virtual void SetMasterGuideIndex(long iIndex) = 0;
  virtual void SetMasterProfileIndex(long iIndex) = 0;
  virtual long GetMasterGuideIndex() const = 0;
  virtual long GetMasterProfileIndex() const = 0;
  // The section at w, one new multiform per section curve in a new array (the caller deletes both).
  virtual KORFrFNurbsMultiForm** GetProfile(double iW) const = 0;
  virtual KORFrFProfile* GetProfile() const = 0;
  virtual void ComputeNewProfileParameter(const KORFrFCCvParam& iIn, KORFrFCCvParam& oOut) = 0;
  // NURBS curves of the section created in the factory (which owns them) in a new array (the caller's);
  // null when the parameter lies on no domain.
  virtual KORCurve** GetAllProfiles(const KORFrFCCvParam& iParam, KORGeoFactory* iFactory) const = 0;
  virtual KORCurve** GetAllProfiles(double iW, KORGeoFactory* iFactory) const = 0;
  virtual KORCurve* GetOneProfile(long iIndex, double iW, KORGeoFactory* iFactory) const = 0;
  virtual unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation,
                                          KORMathPoint* oGuidePoints) const = 0;
  virtual unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation) const = 0;
  // A new transformation (the caller's), or null.
  virtual KORMathTransformation* GetTransformation(double iW) const = 0;
  virtual long GetNumberOfShapes() const = 0;
  // The shapes of the chain in order, in a new array (the caller's, delete[]).
  virtual KORFrFSweepShape** GetAllShapes(long& oCount) const = 0;
  virtual void GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) const = 0;
  virtual void GetLocalFrame(double iW, KORMathAxis& oAxis) const = 0;
  virtual void RefreshDatas() = 0;
  virtual void SetSpine() = 0;
  virtual unsigned char IsSpine() const = 0;
  virtual void SetSectionSolverEngine(KORSectionSolverEngine* iEngine) = 0;

protected:
  KORFrFSweepShape() = default;
};

// Deletes every shape of the chain of the given one and nulls the pointer; null is accepted.
void Remove(KORFrFSweepShape*& ioShape);

#endif
