#ifndef KORIPrtFactory_h
#define KORIPrtFactory_h

#include "KORInterfaceMacros.h"

class KORISpecObject;
class KORListValKORISpecObject_var;

extern const IID IID_KORIPrtFactory;

// The part factory: shape features made from a sketch into the current tool. Each creation answers
// the new feature with one reference for the caller, or null when it fails.
class KORIPrtFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtFactory)

public:
  // Extrusions of the sketch's profile along a direction (three doubles; null: the sketch's normal) by
  // two lengths, the first along the direction and the second against it.
  virtual KORISpecObject* CreatePad(KORISpecObject* iSketch, double iFirstLength, double iSecondLength,
                                    const double* iDirection) = 0;
  virtual KORISpecObject* CreatePocket(KORISpecObject* iSketch, double iFirstLength, double iSecondLength,
                                       const double* iDirection) = 0;
  // Extrusions on the sketch alone, along its normal; their limits are set through KORIPrism.
  virtual KORISpecObject* CreatePadOnSketch(KORISpecObject* iSketch) = 0;
  virtual KORISpecObject* CreatePocketOnSketch(KORISpecObject* iSketch) = 0;
  // Revolutions of the sketch's profile; their angles are set through KORIRevol.
  virtual KORISpecObject* CreateShaft(KORISpecObject* iSketch) = 0;
  virtual KORISpecObject* CreateGroove(KORISpecObject* iSketch) = 0;
  // A split of the current tool's shape by a cutting feature (a plane or a surface), keeping the
  // positive side (iSide 0) or the negative one (1).
  virtual KORISpecObject* CreateSplit(KORISpecObject* iCutter, int iSide) = 0;
  // A surface feature thickened into a solid between two offsets along its normal, reversed when
  // iReversed is 1.
  virtual KORISpecObject* CreateThickSurface(KORISpecObject* iSurface, int iReversed, double iFirstOffset,
                                             double iSecondOffset) = 0;
  // The solid bounded by a closed surface feature.
  virtual KORISpecObject* CreateCloseSurface(KORISpecObject* iSurface) = 0;
  // A chamfer of edge features: propagation flag, mode (0: two lengths, 1: a length and an angle in
  // degrees), the two values, reverse flag and an optional limiting feature.
  virtual KORISpecObject* CreateChamfer(const KORListValKORISpecObject_var& iEdges, int iPropagation, int iMode,
                                        double iFirst, double iSecond, int iReverse, KORISpecObject* iLimit) = 0;
  // A draft of face features about a pull direction (three doubles): its kind, the neutral feature and
  // its propagation, the parting feature (may be null), an optional limit, its mode, angle in degrees
  // and a last flag.
  virtual KORISpecObject* CreateDraft(const KORListValKORISpecObject_var& iFaces, int iKind, KORISpecObject* iNeutral,
                                      int iNeutralPropagation, KORISpecObject* iParting, const double* iDirection,
                                      KORISpecObject* iLimit, int iMode, double iAngle, int iLast) = 0;
  // A thickness of the current tool's shape: the faces (face features) offset by the value.
  virtual KORISpecObject* CreateThickness(const KORListValKORISpecObject_var* iFaces, double iValue) = 0;
  // Sweeps of the sketch's profile along a centre curve (a sketch or a wire feature): a rib adds
  // material, a slot removes it.
  virtual KORISpecObject* CreateRib(KORISpecObject* iSketch, KORISpecObject* iCentre) = 0;
  virtual KORISpecObject* CreateSlot(KORISpecObject* iSketch, KORISpecObject* iCentre) = 0;
  // A surface sewn onto the current tool's shape, the material on one side of it kept (iSide as for
  // a split).
  virtual KORISpecObject* CreateSewing(KORISpecObject* iSurface, int iSide) = 0;
  // A transformation of the current tool's shape defined by a reference feature.
  virtual KORISpecObject* CreateTransformation(KORISpecObject* iReference) = 0;
  // A scaling of the current tool's shape along the normal of a plane feature, relative to that plane
  // (a ratio of -1 mirrors it).
  virtual KORISpecObject* CreateAffinity(KORISpecObject* iPlane, double iRatio) = 0;
  // Patterns of a feature: along a direction feature (iCount instances, iSpacing apart), or about an
  // axis feature (iCount instances, iAngle apart); the other values are passed as they stand.
  virtual KORISpecObject* CreateRectPattern(KORISpecObject* iFeature, KORISpecObject* iDirection,
                                            KORISpecObject* iSecondDirection, int iFirstMode, int iSecondMode,
                                            int iCount, int iSecondCount, double iSpacing, double iSecondSpacing,
                                            int iFirstKeep, int iSecondKeep, double iRotation) = 0;
  virtual KORISpecObject* CreateCircPattern(KORISpecObject* iFeature, KORISpecObject* iAxis,
                                            KORISpecObject* iRadial, int iAngularMode, int iRadialMode, int iCount,
                                            double iRadialSpacing, double iAngle, int iRadialCount, int iKeep,
                                            double iRotation, int iRotationMode) = 0;
  // Fillets (radius finite and positive): of edge features at one radius, with a propagation flag;
  // between two face features; of edge features keeping other edges (the kept edges); tangent to three
  // faces, the third removed; and a variable fillet, whose ribbons (one per chain of edges) take their
  // edges and their radii at elements on them (edges or points on edges).
  virtual KORISpecObject* CreateConstantFillet(const KORListValKORISpecObject_var& iEdges, int iPropagation,
                                               double iRadius) = 0;
  virtual KORISpecObject* CreateFaceFaceFillet(KORISpecObject* iFirstFace, KORISpecObject* iSecondFace,
                                               double iRadius) = 0;
  virtual KORISpecObject* CreateKeptEdgeFillet(const KORListValKORISpecObject_var& iEdges, int iPropagation,
                                               double iRadius, const KORListValKORISpecObject_var& iKeptEdges) = 0;
  virtual KORISpecObject* CreateTritangentFillet(KORISpecObject* iFirstFace, KORISpecObject* iSecondFace,
                                                 KORISpecObject* iRemovedFace) = 0;
  virtual KORISpecObject* CreateVariableFillet(int iPropagation, int iVariation) = 0;
  // A new ribbon of a variable fillet; 1 when the ribbon took the edge or the radius, else 0.
  virtual KORISpecObject* CreateFilletRibbon(KORISpecObject* iFillet) = 0;
  virtual int AddRibbonEdge(KORISpecObject* iRibbon, KORISpecObject* iEdge) = 0;
  virtual int AddFilletRadius(KORISpecObject* iRibbon, KORISpecObject* iElement, double iRadius) = 0;
  // A shell of the current tool's shape: the faces removed (face features, possibly none), hollowed
  // between the inner and the outer thickness.
  virtual KORISpecObject* CreateShell(const KORListValKORISpecObject_var* iFaces, double iInner, double iOuter) = 0;
};

KORDeclareHandler(KORIPrtFactory, KORBaseUnknown);

#endif
