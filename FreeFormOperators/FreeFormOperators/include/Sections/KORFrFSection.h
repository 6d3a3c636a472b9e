#ifndef KORFrFSection_h
#define KORFrFSection_h

class KORCurve;
class KORFrFCompositeCurve;
class KORFrFCoupling;
class KORFrFMovingFrame;
class KORFrFNurbsMultiForm;
class KORFrFProfile;
class KORFrFSetOfGuides;
class KORFrFShapeConstraint;
class KORGeoFactory;
class KORMathAxis;
class KORMathInterval;
class KORMathPoint;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;
class KORMathTransformation;
class KORMathVector;
class KORNurbsCurve;

// A profile tied to what carries it along a sweep: guides, coupling, moving frame and shape constraints.
// At each spine parameter t in [0, 1] the section gives the rigid transformation that places the profile
// and evaluates the placed profile. Sections of one sweep form a chain (first, previous, next, last).
// Indices count from 0; objects returned by getters are borrowed unless said otherwise.
class KORFrFSection
{
public:
  virtual ~KORFrFSection() = default;

  virtual const KORMathInterval* GetSectionDomain() const = 0;
  virtual KORFrFSetOfGuides* GetSetOfGuides() const = 0;
  virtual KORFrFCoupling* GetCoupling() const = 0;
  virtual KORFrFMovingFrame* GetMovingFrame() const = 0;
  virtual long GetNumberOfShapeConstraints() const = 0;
  virtual KORFrFShapeConstraint** GetShapeConstraints() const = 0;
  // Null unless 0 <= iIndex < GetNumberOfShapeConstraints().
  virtual KORFrFShapeConstraint* GetShapeConstraints(long iIndex) const = 0;

  virtual KORFrFSection* GetNextSection() const = 0;
  virtual KORFrFSection* GetPreviousSection() const = 0;
  virtual KORFrFSection* GetFirstSection() const = 0;
  virtual KORFrFSection* GetLastSection() const = 0;
  virtual long GetNumberOfSections() const = 0;

  // One new multiform per profile segment, placed at t; the caller deletes the array (delete[]) and
  // the multiforms.
  virtual KORFrFNurbsMultiForm** GetProfile(double iT) = 0;
  virtual KORFrFProfile* GetProfile() const = 0;
  // The first section's profile at t as NURBS curves of the factory (which owns them); the caller
  // deletes the array (delete[]).
  virtual KORNurbsCurve** GetAllProfiles(double iT, KORGeoFactory* iFactory) = 0;
  // Per segment one new multiform of one form per parameter (the first coordinate of each point); the
  // caller deletes the array (delete[]) and the multiforms.
  virtual KORFrFNurbsMultiForm** GetSection(const KORMathSetOfPointsND* iParameters) = 0;
  virtual long GetNumberOfSurfaces() const = 0;

  // The transformation from the profile's space to its place at t: 1 when written, 0 when the section
  // has none (oTransformation untouched).
  virtual unsigned char GetTransformation(double iT, KORMathTransformation& oTransformation) = 0;
  // A new transformation (the caller's), or null when the section has none.
  virtual KORMathTransformation* GetTransformation(double iT) = 0;

  // The old object is removed when the section owns it, and the new one is borrowed.
  virtual void SetSetOfGuides(KORFrFSetOfGuides* iGuides) = 0;
  virtual void SetCoupling(KORFrFCoupling* iCoupling) = 0;
  virtual void SetMovingFrame(KORFrFMovingFrame* iFrame) = 0;
  // The array stays the caller's; an owning section removes its old constraints.
  virtual void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) = 0;

  virtual long GetNumberOfPoints() const = 0;
  // The placed control points: x, y, z per point into the caller's array of 3 x GetNumberOfPoints().
  virtual void Eval(double iT, double* oValues) = 0;
  virtual void Eval(double iT, KORMathSetOfPoints* oPoints) = 0;
  virtual unsigned char IsEvalFirstDerivAvailable() const = 0;
  virtual void EvalFirstDeriv(double iT, double* oValues) = 0;
  virtual unsigned char IsEvalSecondDerivAvailable() const = 0;
  virtual void EvalSecondDeriv(double iT, double* oValues) = 0;

protected:
  KORFrFSection() = default;
  KORFrFSection(const KORFrFSection&) = default;
  KORFrFSection& operator=(const KORFrFSection&) = default;
};

// The section creations: new sections owned by the caller (Remove). A missing argument raises the
// free-form input error 0x20003 with "CreateFrFSection" and the class name of the first one missing.

// The profile rides on the moving frame with its origin on middle guide 0.
KORFrFSection* CreateCrvUnspecSection(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                      KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                      long iNbConstraints, KORFrFSection* iPrevious, KORFrFProfile* iProfile,
                                      unsigned char iOwner);
// Everything from a spine, a guide and the profile curves; the section owns what it makes.
KORFrFSection* CreateCrvUnspecSection(KORGeoFactory* iFactory, KORFrFCompositeCurve* iSpine,
                                      KORFrFCompositeCurve* iGuide, KORCurve** iCurves, long iNbCurves);
// Everything from a spine and the profile curves, the profile held in the given axis (or the frame's at
// 0); with a guide the coupling is curvilinear, guide first.
KORFrFSection* CreateCrvUnspecSection(KORGeoFactory* iFactory, KORFrFCompositeCurve* iSpine, KORCurve** iCurves,
                                      long iNbCurves, KORMathAxis* iAxis, KORFrFCompositeCurve* iGuide);
// The profile turns with the normal of the support of the curve on a surface.
KORFrFSection* CreateCrvUnspecSectionSurC1(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurveOnSupport,
                                           KORCurve** iCurves, long iNbCurves);
// The profile's chord P1P2 spans the two rails; D is its plane's normal.
KORFrFSection* CreateUnspecSectionBiRail(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                         KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                         long iNbConstraints, KORFrFSection* iPrevious, KORFrFProfile* iProfile,
                                         const KORMathPoint& iP1, const KORMathPoint& iP2, const KORMathVector& iD,
                                         unsigned char iOwner);
KORFrFSection* CreateUnspecSectionBiRail(KORGeoFactory* iFactory, KORFrFCompositeCurve* iRail1,
                                         KORFrFCompositeCurve* iRail2, KORCurve** iCurves, long iNbCurves);
// The profile starts on limit guide 0 and ends on functional guide 0 (a surface); the frame and the set
// stay the caller's.
KORFrFSection* CreateUnspecSectionCrvC0SurC0(KORGeoFactory* iFactory, KORFrFMovingFrame* iFrame,
                                             KORFrFSetOfGuides* iGuides, KORCurve** iCurves, long iNbCurves);

// Deletes the whole chain of the section and nulls the pointer.
void Remove(KORFrFSection*& ioSection);

#endif
