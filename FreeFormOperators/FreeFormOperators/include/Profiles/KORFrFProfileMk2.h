#ifndef KORFrFProfileMk2_h
#define KORFrFProfileMk2_h

#include "KORBreakInfo.h"
#include "KORFrFProfile.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <memory>
#include <vector>

class KORConvertCcvToNurbs;
class KORMathVector;

// The explicit profile: segments owned, input curves and composite curve borrowed, one NURBS curve per
// segment kept in the factory for the distance and intersection operators.
class KORFrFProfileMk2 : public KORFrFProfile
{
public:
  // From a composite curve; the segments, when given, become the profile's.
  KORFrFProfileMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve, const KORMathAxis* iAxis,
                   KORListPtrKORFrFNurbsMultiForm* iSegments);
  // One segment per NURBS curve, in the factory of the first.
  KORFrFProfileMk2(long iCount, KORNurbsCurve** iCurves, const KORMathAxis* iAxis);
  // A deep copy without sweep parameter, transformation index, tangents and breaks.
  explicit KORFrFProfileMk2(const KORFrFProfileMk2& iOther);
  KORFrFProfileMk2& operator=(const KORFrFProfileMk2&) = delete;
  ~KORFrFProfileMk2() override;

  unsigned char Eval(double iW, KORMathTransformation* iTransformation, long iType, void* oValues) override;
  long GetNumberOfSegments() const override { return _NbSegments; }
  KORCurve* GetOneCurve(long iIndex) override;
  long GetNumberOfPoints() const override { return _NbPoints; }

  void GetPoints(KORMathPoint* oPoints) const override;
  KORFrFCompositeCurve* GetInitCcv() const override { return _InitCcv; }
  KORFrFNurbsMultiForm* GetOneSegment(long iIndex) const override;
  KORMathAxis* GetAxis() const override { return _Axis.get(); }
  KORMathPlane* GetPlane() const override { return _Plane.get(); }
  void SetCurves(KORCurve** iCurves, long iCount) override;
  void SetAxis(const KORMathAxis* iAxis) override;

  unsigned char ComputeIntersectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide, KORFrFMovingFrame* iFrame,
                                     double& oW) override;
  unsigned char ComputeIntersectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                     KORFrFMovingFrame* iFrame) override;
  unsigned char ComputeMinDistanceAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                       KORFrFMovingFrame* iFrame, double& oW) override;
  unsigned char ComputeProjectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide, KORFrFMovingFrame* iFrame,
                                   KORFrFCCvParam& oFrameParam, KORFrFCCvParam& oGuideParam) override;
  void ComputeDefaultAxis() override;

  void Append(KORNurbsCurve* iCurve) override;
  void ComputeNewParameter(const KORFrFCCvParam& iIn, KORFrFCCvParam& oOut) override;

  void ApplyTransformation(const KORMathTransformation* iTransformation, double* oValues) const override;
  void ApplyTransformation(const KORMathTransformation* iTransformation, KORMathSetOfPoints* oPoints) const override;
  void ApplyTransformation(const KORMathTransformation* iTransformation,
                           KORMathSetOfPoints** oPointSets) const override;

  double GetParameter() const override { return _Parameter; }
  void SetParameter(double iParameter) override { _Parameter = iParameter; }
  long* GetTransfoIndex() const override;
  void SetTransfoIndex(const long* iIndices) override;
  void ComputeNbPts() override;

  void GetStartPoint(KORMathPoint& oPoint) const override { oPoint = _StartPoint; }
  void GetEndPoint(KORMathPoint& oPoint) const override { oPoint = _EndPoint; }
  void SetStartPoint(const KORMathPoint& iPoint) override { _StartPoint = iPoint; }
  void SetEndPoint(const KORMathPoint& iPoint) override { _EndPoint = iPoint; }
  long GetInertiaAxis(KORMathAxis& oAxis) override;

  void SetTangency(KORFrFNurbsMultiForm** iTangents, long iCount) override;
  long GetNumberOfTangents() const override;
  unsigned char GetTangents(double* oDirections) const override;
  void GetTangents(KORMathPoint* oFeet, KORMathPoint* oTips) const override;
  void GetTangents(KORMathLine* oLines) const override;

  void SetBreakInfo(const KORBreakInfo* iBreaks, long iCount) override;
  void GetBreakInfo(KORBreakInfo*& oBreaks, long& oCount) const override;

  KORListPtrKORFrFNurbsMultiForm* GetProfile() const { return _Segments.get(); }
  // The curves become the input curves and segment i takes the parameter range of curve i.
  void ChangeParametricSpace(KORCurve** iCurves, long iCount);
  // Inverts the segments whose element runs backwards in the composite curve.
  void ChangeOrientation(KORFrFCompositeCurve* iCurve);
  // Takes the converter over (the one held before is deleted).
  void SetConvertProfileToCcv(KORConvertCcvToNurbs* iConverter);
  void SetMultiProfile() { _MultiProfile = 1; }
  void SetTangency(const KORMathVector* iTangent);

private:
  void Init(KORGeoFactory* iFactory, const KORMathAxis* iAxis);
  void Set(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve, const KORMathAxis* iAxis,
           KORListPtrKORFrFNurbsMultiForm* iSegments);
  void ComputePlane();
  bool FindPlaneSupport();
  void ComputeLinearity();
  void BuildNurbsCurves();
  void RemoveNurbsCurves();
  void DeleteSegments();
  void CollectPoints(KORMathSetOfPoints& oPoints) const;
  KORMathVector LineDirection(const KORMathVector& iSpanDirection) const;
  void CopyConverter(KORConvertCcvToNurbs& iConverter);
  KORFrFNurbsMultiForm* SegmentAt(long iIndex) const;
  long MapEnd(double iValue, double iLow, double iHigh) const;
  // Placement helpers: the guide point nearest the profile and the frame parameter there.
  double NearestGuideParameter(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide, KORFrFCCvParam& oGuide,
                               KORMathPoint& oProfilePoint, bool iPreferCentre);
  bool FrameParameter(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide, KORFrFMovingFrame* iFrame,
                      const KORFrFCCvParam& iGuideParam, const KORMathPoint& iGuidePoint, double& oW) const;
  bool IsOffPlane(const KORMathPoint& iPoint, double iTolerance) const;
  bool IntersectGuideWithPlane(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                               const KORMathPoint& iProfilePoint, KORFrFCCvParam& oGuide, KORMathPoint& oPoint) const;
  void PlaceAxis(KORFrFMovingFrame* iFrame, double iW, const KORMathPoint& iOrigin);
  unsigned char PlaceOnGuide(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide, KORFrFMovingFrame* iFrame,
                             double& oW, bool iCrossPlane);

  KORGeoFactory* _Factory = nullptr;
  std::unique_ptr<KORListPtrKORFrFNurbsMultiForm> _Segments;
  std::unique_ptr<KORMathAxis> _Axis;
  std::vector<KORCurve*> _Curves;
  long _NbCurves = 0;
  long _NbPoints = 0;
  long _NbSegments = 0;
  unsigned char _MultiProfile = 0;
  double _Parameter = 0.;
  std::vector<long> _TransfoIndex;
  KORMathPoint _StartPoint;
  KORMathPoint _EndPoint;
  KORMathVector _EndTangent;
  std::unique_ptr<KORMathPlane> _Plane;
  std::unique_ptr<KORMathPoint> _Center;
  unsigned char _IsPlanar = 0;
  unsigned char _IsLinear = 0;
  std::unique_ptr<KORConvertCcvToNurbs> _Converter;
  std::vector<KORNurbsCurve*> _NurbsCurves;
  KORFrFCompositeCurve* _InitCcv = nullptr;
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> _TangentForms;
  std::unique_ptr<KORMathVector> _TangentVector;
  std::vector<KORBreakInfo> _BreakInfos;
  long _NbBreakInfos = 0;
};

#endif
