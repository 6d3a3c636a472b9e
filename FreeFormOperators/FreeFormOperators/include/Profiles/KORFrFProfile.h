#ifndef KORFrFProfile_h
#define KORFrFProfile_h

#include "KORFrFGeneralizedProfile.h"

class KORBreakInfo;
class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFMovingFrame;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORListPtrKORFrFNurbsMultiForm;
class KORMathAxis;
class KORMathLine;
class KORMathPlane;
class KORMathPoint;
class KORMathSetOfPoints;
class KORNurbsCurve;

// An explicit profile: a chain of one-form NURBS segments held in a local axis system, with the curves
// it was made from, its end points, mean plane and optional tangency and break data. Segment and curve
// indices count from 0; control points are counted segment by segment. Returned pointers are borrowed.
class KORFrFProfile : public KORFrFGeneralizedProfile
{
public:
  ~KORFrFProfile() override = default;

  unsigned char Eval(double iW, KORMathTransformation* iTransformation, long iType, void* oValues) override = 0;
  long GetNumberOfSegments() const override = 0;
  KORCurve* GetOneCurve(long iIndex) override = 0;
  long GetNumberOfPoints() const override = 0;

  // Every control point, untransformed, into the caller's array of GetNumberOfPoints() points.
  virtual void GetPoints(KORMathPoint* oPoints) const = 0;
  virtual KORFrFCompositeCurve* GetInitCcv() const = 0;
  virtual KORFrFNurbsMultiForm* GetOneSegment(long iIndex) const = 0;
  virtual KORMathAxis* GetAxis() const = 0;
  virtual KORMathPlane* GetPlane() const = 0;
  virtual void SetCurves(KORCurve** iCurves, long iCount) = 0;
  virtual void SetAxis(const KORMathAxis* iAxis) = 0;

  // Placement of the axis on a guide: 1 when the guide point lies in the profile's plane and the frame
  // parameter was found, 0 otherwise (the axis is placed all the same).
  virtual unsigned char ComputeIntersectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                             KORFrFMovingFrame* iFrame, double& oW) = 0;
  virtual unsigned char ComputeIntersectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                             KORFrFMovingFrame* iFrame) = 0;
  virtual unsigned char ComputeMinDistanceAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                               KORFrFMovingFrame* iFrame, double& oW) = 0;
  virtual unsigned char ComputeProjectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                           KORFrFMovingFrame* iFrame, KORFrFCCvParam& oFrameParam,
                                           KORFrFCCvParam& oGuideParam) = 0;
  // The axis from the profile's own chord and plane.
  virtual void ComputeDefaultAxis() = 0;

  virtual void Append(KORNurbsCurve* iCurve) = 0;
  // A parameter of the input composite curve mapped onto the segment curves.
  virtual void ComputeNewParameter(const KORFrFCCvParam& iIn, KORFrFCCvParam& oOut) = 0;

  virtual void ApplyTransformation(const KORMathTransformation* iTransformation, double* oValues) const = 0;
  virtual void ApplyTransformation(const KORMathTransformation* iTransformation,
                                   KORMathSetOfPoints* oPoints) const = 0;
  virtual void ApplyTransformation(const KORMathTransformation* iTransformation,
                                   KORMathSetOfPoints** oPointSets) const = 0;

  virtual double GetParameter() const = 0;
  virtual void SetParameter(double iParameter) = 0;
  virtual long* GetTransfoIndex() const = 0;
  // Copies GetNumberOfPoints() values.
  virtual void SetTransfoIndex(const long* iIndices) = 0;
  virtual void ComputeNbPts() = 0;

  virtual void GetStartPoint(KORMathPoint& oPoint) const = 0;
  virtual void GetEndPoint(KORMathPoint& oPoint) const = 0;
  virtual void SetStartPoint(const KORMathPoint& iPoint) = 0;
  virtual void SetEndPoint(const KORMathPoint& iPoint) = 0;
  // The axis of the control points' span: 2 plane, 1 line, 0 neither (only the origin is set then).
  virtual long GetInertiaAxis(KORMathAxis& oAxis) = 0;

  // Takes ownership of GetNumberOfSegments() tangent multiforms (form 1 the feet, form 2 the tips).
  virtual void SetTangency(KORFrFNurbsMultiForm** iTangents, long iCount) = 0;
  virtual long GetNumberOfTangents() const = 0;
  virtual unsigned char GetTangents(double* oDirections) const = 0;
  virtual void GetTangents(KORMathPoint* oFeet, KORMathPoint* oTips) const = 0;
  virtual void GetTangents(KORMathLine* oLines) const = 0;

  virtual void SetBreakInfo(const KORBreakInfo* iBreaks, long iCount) = 0;
  virtual void GetBreakInfo(KORBreakInfo*& oBreaks, long& oCount) const = 0;
};

// One segment per NURBS curve; the profile works in the factory of the first curve.
KORFrFProfile* CreateProfile(long iCount, KORNurbsCurve** iCurves, const KORMathAxis* iAxis);
// One segment per curve, converted to NURBS in the factory's implicit factory.
KORFrFProfile* CreateProfile(KORGeoFactory* iFactory, long iCount, KORCurve** iCurves, const KORMathAxis* iAxis);
KORFrFProfile* CreateProfile(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve);
// The segments given are the profile's from then on.
KORFrFProfile* CreateProfile(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve,
                             KORListPtrKORFrFNurbsMultiForm* iSegments);
// A deep copy, without its sweep parameter, transformation index, tangents and breaks.
KORFrFProfile* CreateProfile(const KORFrFProfile* iProfile);
void Remove(KORFrFProfile*& ioProfile);

#endif
