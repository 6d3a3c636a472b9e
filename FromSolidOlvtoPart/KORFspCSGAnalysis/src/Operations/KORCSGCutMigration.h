#ifndef KORCSGCutMigration_h
#define KORCSGCutMigration_h

class KORCSGBinaryOperation;
class KORCSGExpression;
class KORIPrtFactory;
class KORISpecObject;

// The migration shared by the nodes that cut a solid (the right operand) by a cutting element (the
// left operand) and keep one side: the solid, then the cutting element, then the part factory's
// feature made after the solid in its body. 1 when all three exist, else 0.
using KORCSGCutCreation = KORISpecObject* (KORIPrtFactory::*)(KORISpecObject*, int);
// The side to keep, asked once both operands are built; may raise.
using KORCSGCutSide = int (*)(KORCSGBinaryOperation&);
int KORCSGMigreCut(KORCSGBinaryOperation& ioNode, const char* iName, KORCSGCutSide iSide, KORCSGCutCreation iCreate,
                   int iPolarity);

// The determinants of the 3 x 3 parts of a primitive cutting element's own transformation and of its
// parents' positioning; 1 for those it has not (and for a cutting element that is no primitive).
void KORCSGCutterDeterminants(KORCSGExpression& iCutter, double& oDetSurf, double& oDetParents);

#endif
