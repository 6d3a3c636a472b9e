#ifndef KORFrFCreateBlextShape_h
#define KORFrFCreateBlextShape_h

class KORFrFCoupling;
class KORFrFGeneralBlextShape;
class KORFrFShapeConstraint;

// Creations of the blend, extrapolation, match and styling-fillet shapes over a coupling and its shape
// constraints (both borrowed: they must outlive the shape). The result is the caller's (Remove). A null
// coupling, a null constraint array or a null constraint in it raises 0x20003; a count the shape cannot
// use raises 0x20008. Null when allocation fails.
KORFrFGeneralBlextShape* CreateBlendShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                          long iCount);
KORFrFGeneralBlextShape* CreateExtrapolShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                             long iCount);
KORFrFGeneralBlextShape* CreateMatchShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                          long iCount);
KORFrFGeneralBlextShape* CreateStylingFilletShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                                  long iCount);

#endif
