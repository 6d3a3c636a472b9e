#ifndef KORPointOnEdgeCurveTOV_h
#define KORPointOnEdgeCurveTOV_h

#include "KORGeometryTOV.h"
#include "KORPointOnEdgeCurveTOVData.h"

class KORCrvParam;
class KOREdgeCurve;
class KORMathBox;
class KORMathPoint;

inline constexpr KORTOVClassConstants KORPointOnEdgeCurveTOVConstants{"KORPointOnEdgeCurveTOV", 14, 0x04310004u, 400};

// A point on an edge curve that also remembers its parameters on some of the edge curve's curves, its
// placements (persistent type 14). It holds one use of each of its curves without subscribing to
// them: their modifications do not reach it.
class KORPointOnEdgeCurveTOV : public KORGeometryTOV
{
  KORDeclareTOVClass

public:
  // How the point holds its curves.
  static constexpr KORSubscription SubscribeMode = KORUseCountOnly;

  KORPointOnEdgeCurveTOV();
  ~KORPointOnEdgeCurveTOV() override;
  KORPointOnEdgeCurveTOV(const KORPointOnEdgeCurveTOV&) = delete;
  KORPointOnEdgeCurveTOV& operator=(const KORPointOnEdgeCurveTOV&) = delete;

  // The point given by iCount parameters on curves of iEdgeCurve, which become its placements.
  // iModification 0 is the factory's creation; otherwise the change ends with IsModified. Refused,
  // the point unchanged: iCount below 1 (input error 0x20005), a null edge curve, array or curve
  // (input error 0x20001).
  virtual void Set(long iCount, const KORCurve** const iCurves, const KORCrvParam* const iParams,
                   const KOREdgeCurve* iEdgeCurve, short iModification = 1);

  // The edge curve, and a change of it that keeps the placements on its curves.
  KORCurve* GetCurve() const;
  void SetCurve(KORCurve* iCurve);
  // The parameter on the edge curve.
  void GetParam(KORCrvParam& oParam) const;
  KORCrvParam GetParam() const;
  void SetParam(const KORCrvParam& iParam);

  // Placements, from 0.
  long GetSpecsCount() const;
  void GetSpec(long iIndex, const KORCurve*& oCurve, KORCrvParam& oParam) const;
  // 1 with the stored parameter for the edge curve or a placement curve; else 0 with the
  // equivalent parameter that the edge curve gives.
  unsigned char GetParamOn(const KORCurve* iCurve, KORCrvParam& oParam) const;
  KORCrvParam GetParamOn(const KORCurve* iCurve) const;
  // Changes the parameter on one of the curves, or adds a placement on a curve of the edge curve
  // (input error 0x20019 for another curve).
  void SetParamOn(const KORCurve* iCurve, const KORCrvParam& iParam);

  // Position, evaluated on the edge curve.
  void GetCoord(double& oX, double& oY, double& oZ) const;
  double GetX() const;
  double GetY() const;
  double GetZ() const;
  void GetMathPoint(KORMathPoint& oPoint) const;
  KORMathPoint GetMathPoint() const;
  // The box of the point evaluated on every one of its curves.
  void GetBoundingBox(KORMathBox& oBox) const;
  KORMathBox GetBoundingBox() const;

  // Check-up of the point against its curves (tolerance iTolerance, or KOREdgeCurveTol, or the edge
  // curve's gap).
  void CheckPointOnEdgeCurve(double iTolerance, KORMK_CHECKUP* ioCheckUp);
  void CheckUp(KORMK_CHECKUP* iRun) override;

  // Transformation and copies.
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // Object.
  void Clear() override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with fewer links than entries,
  // without entry or with a link that is no curve; the point is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  using Entry = KORPointOnEdgeCurveTOVData::Entry;

  // The parameter of an entry on its curve.
  static KORCrvParam ParamOf(const Entry& iEntry);
  static KORMathPoint PointOf(const Entry& iEntry);
  // Entry 0, and its curve as an edge curve (input error 0x2000e when it is none).
  const Entry& EdgeEntry() const;
  const KOREdgeCurve& EdgeCurve() const;
  // Replaces the entries: the new curves are held before the old ones are given back.
  void ReplaceEntries(std::vector<Entry> iEntries);
  // Writes the two lines of a placement whose parameter does not use its curve's reference.
  void ReportIncoherentSpec(long iIndex, const KORCurve* iCurve, const KORCrvParam& iParam) const;

  KORPointOnEdgeCurveTOVData _data;
};

#endif
