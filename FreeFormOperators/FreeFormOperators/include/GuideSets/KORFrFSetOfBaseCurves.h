#ifndef KORFrFSetOfBaseCurves_h
#define KORFrFSetOfBaseCurves_h

class KORFrFCompositeCurve;
class KORFrFCoupling;
class KORFrFNurbsMultiForm;
class KORFrFProfile;
class KORGeoFactory;
class KORMathAxis;
class KORMathPoint;
class KORMathVector;

// The profiles a sweep interpolates between, in sweep order, with their orientations (+1 or -1), a closure
// value and the points all profiles share at their start and end (the fixed points). Indices count from 0.
class KORFrFSetOfBaseCurves
{
public:
  virtual ~KORFrFSetOfBaseCurves() = default;

  virtual long GetNumberOfBaseCurves() const = 0;
  virtual long GetClosure() const = 0;
  // Profile iIndex, or null outside the set.
  virtual KORFrFProfile* GetOneBaseCurve(long iIndex) const = 0;
  // Copies one orientation per base curve.
  virtual void SetOrientations(const long* iOrientations) = 0;
  // Orientation iIndex; 0 when none were set or outside the set.
  virtual long GetOneBaseOrientation(long iIndex) const = 0;
  virtual void SetAxis(long iIndex, KORMathAxis* iAxis) = 0;
  // Inserts at iIndex (0..count); an owning set keeps a copy. A new entry's orientation is +1.
  virtual void Insert(long iIndex, KORFrFProfile* iProfile) = 0;
  virtual void Append(KORFrFProfile* iProfile) = 0;
  // New points (the caller's) at the common start and end of the profiles, or null where there is none.
  // Computed once per set.
  virtual void ComputeFixedPoints(KORMathPoint*& oStart, KORMathPoint*& oEnd) = 0;

  // The common start and end points of composite curves, each within the resolution of the first one's
  // factory (orientations may be null); null where the curves do not share one, both null for one curve.
  static void ComputeFixedPoints(long iCount, KORFrFCompositeCurve** iCurves, const long* iOrientations,
                                 KORMathPoint*& oStart, KORMathPoint*& oEnd);

protected:
  KORFrFSetOfBaseCurves() = default;
  KORFrFSetOfBaseCurves(const KORFrFSetOfBaseCurves&) = default;
  KORFrFSetOfBaseCurves& operator=(const KORFrFSetOfBaseCurves&) = default;
};

// A set borrowing the profiles, closure 0.
KORFrFSetOfBaseCurves* CreateSetOfBaseCurves(long iCount, KORFrFProfile** iProfiles);
// An owning set of profiles made from the curves, segment by segment on one degree and one knot vector
// (the multiforms of curve iReference lead when iReference >= 0). Curves whose element counts differ raise
// 0x20008 ("Profiles").
KORFrFSetOfBaseCurves* CreateSetOfBaseCurves(KORGeoFactory* iFactory, long iCount, KORFrFCompositeCurve** iCurves,
                                             long iReference);
// A set of one new profile per coupled curve; the set owns the profiles it made.
KORFrFSetOfBaseCurves* CreateSetOfBaseCurves(KORGeoFactory* iFactory, KORFrFCoupling* iCoupling);
// An owning set of homogenised profiles converted in the given orientations, with tangency at the start
// (profile 0) and at the end (last profile): a vector when given, else one tangent multiform per segment,
// which the profile then owns. iReference must name a curve, and every curve must convert into as many
// segments as curve 0 (else 0x20008 "Profiles"); the set keeps iClosure.
KORFrFSetOfBaseCurves* CreateSetOfBaseCurves(KORGeoFactory* iFactory, long iCount, KORFrFCompositeCurve** iCurves,
                                             long* iOrientations, long iStartTangency, long iEndTangency,
                                             KORMathVector* iStartVector, KORMathVector* iEndVector,
                                             KORFrFNurbsMultiForm** iStartTangents,
                                             KORFrFNurbsMultiForm** iEndTangents, long iReference, long iClosure);

// Deletes a set (and the profiles an owning set holds) and nulls the pointer.
void Remove(KORFrFSetOfBaseCurves*& ioBaseCurves);

#endif
