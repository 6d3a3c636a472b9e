#ifndef KORFrFCreateSweepShape_h
#define KORFrFCreateSweepShape_h

class KORFrFCompositeCurve;
class KORFrFCoupling;
class KORFrFImplicitProfile;
class KORFrFMovingFrame;
class KORFrFSetOfBaseCurves;
class KORFrFSetOfGuides;
class KORFrFShapeConstraint;
class KORFrFSweepShape;
class KORGeoFactory;

// The creations of sweep shapes. Each returns a new shape (or the last shape of a new chain) that the
// caller frees with Remove(KORFrFSweepShape*&), with its factory set. A missing input raises the free-form
// input error 0x20003 ("CreateFrFSweepShape" and the type of the first missing input); a creation that
// fails releases what it made. Ingredients passed in stay the caller's unless said otherwise.

// Curve/unspecified shape on base curve 0 of the set; checks guides, base curves, frame, factory.
KORFrFSweepShape* CreateCrvUnspecShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                       KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                       KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                       long iNbConstraints, KORFrFSweepShape* iPrevious);
// A chain of curve/unspecified shapes, one per curve of middle guide 0, each with one domain; returns the
// last. The per-domain guides, frame copies and couplings belong to their shape; the frame copies share
// the given frame's guide mapping, so the chain is removed before that frame. The coupling is only looked
// at for its presence (each shape then couples its curve with the frame's master guide).
KORFrFSweepShape* CreateCrvUnspecMultiShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                            KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                            KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                            long iNbConstraints);
// A profile swept along a guide with an orthogonal frame on a spine; the shape owns all it made.
KORFrFSweepShape* CreateCrvUnspecShape(KORGeoFactory* iFactory, KORFrFCompositeCurve* iSpine,
                                       KORFrFCompositeCurve* iGuide, KORFrFCompositeCurve* iProfile);
// A profile swept along a guide with an orthogonal frame on it; the shape owns all it made.
KORFrFSweepShape* CreateCrvUnspecShape(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                       KORFrFCompositeCurve* iProfile);
// A profile swept between two rails (iRails: two composite curves); the shape owns all it made.
KORFrFSweepShape* CreateBiRailShape(KORGeoFactory* iFactory, KORFrFCompositeCurve** iRails,
                                    KORFrFCompositeCurve* iProfile);
// Two-rail shape on base curve 0 of the set; the factory may be null.
KORFrFSweepShape* CreateBiRailShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                    KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                    KORFrFCoupling* iCoupling, KORFrFSweepShape* iPrevious);
// Two-rail shape cut into one domain per curve of the frame's master guide; the factory may be null.
KORFrFSweepShape* CreateBiRailMultiShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                         KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                         KORFrFCoupling* iCoupling, KORFrFSweepShape* iPrevious);
KORFrFSweepShape* CreateCrvCrvShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                    KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                    KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                    long iNbConstraints, KORFrFSweepShape* iPrevious);
// Curve/curve shape cut into one domain per curve of the frame's master guide.
KORFrFSweepShape* CreateCrvCrvMultiShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                         KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                         KORFrFCoupling* iCoupling, long iMasterGuide, long iMasterProfile,
                                         KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                                         KORFrFSweepShape* iPrevious);
// Checks guides, implicit profile, frame, factory, coupling.
KORFrFSweepShape* CreateCanonicProfileShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                            KORFrFImplicitProfile* iProfile, KORFrFMovingFrame* iFrame,
                                            KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                            long iNbConstraints, KORFrFSweepShape* iPrevious);
KORFrFSweepShape* CreateCanonicProfileMultiShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                                 KORFrFImplicitProfile* iProfile, KORFrFMovingFrame* iFrame,
                                                 KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                                 long iNbConstraints);

#endif
