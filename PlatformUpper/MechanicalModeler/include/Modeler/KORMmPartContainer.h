#ifndef KORMmPartContainer_h
#define KORMmPartContainer_h

#include "KORBRepFactory.h"
#include "KORClassMacros.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIQEFFactory.h"
#include "KORListValKORBaseUnknown_var.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class KORBrpGraph;
class KORGeoFactory;
class KORMmNamingContext;
class KORIQEFAssemble;
class KORIQEFLine;
class KORIQEFPlane;
class KORIQEFPoint;
class KORIQEFScaling;
class KORMathDirection;
class KORMathPoint;
class KORMathTransformation;
class KORICkeParm;
class KORIMfBRepFeature;
class KORListValKORISpecObject_var;

// The part container of the mechanical modeler: a document of features holding one part, its bodies
// and every feature that its factories make. Served as KORIPrtContainer, KORIPrtManagement,
// KORIPrtFactory, KORIPrtBooleanFactory, KORIMechanicalRootFactory, KORISketchFactory, KORIQEFFactory,
// KORICkeParmFactory, KORIMfSynchroFailureReportMng, KORIPrtContCCPManagement and KORIMfBRepFactory; its
// part answers KORIProduct. Bodies, hybrid-shape
// features and datums answer KORIMove; a real parameter ("RealParameter", name and value) answers
// KORICkeParm. It opens the start-ups of MfStartUpCatalog; its empty datum features take result bodies
// (KORIMfScopeAccess).
//
// A made feature is a member of the document whose type is the operation ("Pad", "Remove", "Line2D",
// ...), named "<type>.<n>" (n counts that type from 1), and whose attributes "Arg1", "Arg2", ... hold
// the call's arguments in order (doubles, integers, features; a point or direction is three doubles).
// Shape, boolean, sketch and hybrid-shape features join the current tool: its attribute "Features"
// lists them in order, and their father (GetFather) is that tool. A call scripted to fail answers
// null and makes nothing.
class KORMmPartContainer : public KORFeatureDocument
{
  KORDeclareClass

public:
  KORMmPartContainer();
  ~KORMmPartContainer() override;

  // The document type of parts: the File menu makes, saves and opens a part by it (registered on it as
  // a late type serving KORICreateInstance when this library loads).
  static constexpr const char* DocumentType = "KORPart";

  // KORFeatureDocument. A part's file keeps its features, its made bodies among the document's bodies,
  // and in its own section what the features hold beside their arguments (sketch elements, limits,
  // angles), the made bodies, names, messages, its naming graph and its geometric container. A read
  // goes only into a container that holds nothing yet but its part and main tool; a file that holds
  // no sound part leaves the container as it was (1127).
  std::vector<unsigned char> SaveToBytes() const override;
  int LoadFromBytes(const unsigned char* iData, std::size_t iSize) override;
  // What a part's own section holds, read and checked before anything is made.
  struct PartImage;
  void WritePartSection(std::vector<unsigned char>& ioBytes) const;

  // Scripts the iOccurrence-th call (from 1) of the operation that makes features of type iType to
  // answer null.
  void ScriptNullAnswer(const char* iType, int iOccurrence);

  // The tool that holds a feature, or the part for a tool; null for anything else.
  KORISpecObject* GetFather(KORISpecObject* iFeature) const;
  // The features of the tool, in the order made.
  std::vector<KORISpecObject*> GetToolFeatures(KORISpecObject* iTool) const;
  // Writes the geometric container; reads one in its place. A stream that holds none raises the
  // reader's error, or answers 0, and the container in place stays.
  void SaveGeometricContainer(std::ostream& ioStream) const;
  int LoadGeometricContainer(std::istream& ioStream);
  // The naming graph of the part's bodies, made on first use and held by the container.
  KORBrpGraph* GetNamingGraph();

  // The placement that the moves of a feature made (KORIMove); false when it was never moved or
  // does not move.
  static bool GetPlacement(KORISpecObject* iFeature, KORMathTransformation& oPlacement);
  // Reading the arguments that a feature of the modeler was made with (0 and null past them).
  static int GetArgumentCount(KORISpecObject* iFeature);
  static double GetDoubleArgument(KORISpecObject* iFeature, int iIndex);
  static long GetIntegerArgument(KORISpecObject* iFeature, int iIndex);
  static KORISpecObject* GetFeatureArgument(KORISpecObject* iFeature, int iIndex);

  // KORIPrtContainer, KORIPrtManagement.
  KORISpecObject* GetPart() const;
  KORISpecObject* GetMainTool() const;
  KORISpecObject* GetCurrentTool() const;
  KORGeoFactory* GetGeometricContainer() const { return _geometry; }
  KORBRepFactory* GetBRepFactory() { return &_brepFactory; }
  int SetCurrentTool(KORISpecObject* iTool);

  // KORIPrtFactory.
  KORISpecObject* CreatePad(KORISpecObject* iSketch, double iFirstLength, double iSecondLength, const double* iDirection);
  KORISpecObject* CreatePocket(KORISpecObject* iSketch, double iFirstLength, double iSecondLength,
                               const double* iDirection);
  KORISpecObject* CreatePadOnSketch(KORISpecObject* iSketch);
  KORISpecObject* CreatePocketOnSketch(KORISpecObject* iSketch);
  KORISpecObject* CreateShaft(KORISpecObject* iSketch);
  KORISpecObject* CreateGroove(KORISpecObject* iSketch);
  KORISpecObject* CreateSplit(KORISpecObject* iCutter, int iSide);
  // "ThickSurface" (the surface, the reversal, the two offsets) and "CloseSurface" (the surface); they
  // output no body.
  KORISpecObject* CreateThickSurface(KORISpecObject* iSurface, int iReversed, double iFirstOffset,
                                     double iSecondOffset);
  KORISpecObject* CreateCloseSurface(KORISpecObject* iSurface);
  // "Chamfer": Arg1 the edge count n, Arg2 .. Arg(n+1) the edges, then the other arguments in order.
  KORISpecObject* CreateChamfer(const KORListValKORISpecObject_var& iEdges, int iPropagation, int iMode, double iFirst,
                                double iSecond, int iReverse, KORISpecObject* iLimit);
  // "Draft": Arg1 the face count n, the faces, then the other arguments in order (the direction as
  // three doubles).
  KORISpecObject* CreateDraft(const KORListValKORISpecObject_var& iFaces, int iKind, KORISpecObject* iNeutral,
                              int iNeutralPropagation, KORISpecObject* iParting, const double* iDirection,
                              KORISpecObject* iLimit, int iMode, double iAngle, int iLast);
  // "Thickness": the faces in order, then the value; null without faces or with a face not made here.
  KORISpecObject* CreateThickness(const KORListValKORISpecObject_var* iFaces, double iValue);
  KORISpecObject* CreateRib(KORISpecObject* iSketch, KORISpecObject* iCentre);
  KORISpecObject* CreateSlot(KORISpecObject* iSketch, KORISpecObject* iCentre);
  KORISpecObject* CreateSewing(KORISpecObject* iSurface, int iSide);

  // KORIPrtTrimFactory: "Trim" of (first, second, the size of Remove then its items, the size of Keep
  // then its items, the four options); a selection that is no feature refuses it.
  KORISpecObject* CreateTrim(KORISpecObject* iFirst, KORISpecObject* iSecond, const KORListValKORBaseUnknown_var& iRemove,
                             const KORListValKORBaseUnknown_var& iKeep, int iOption1, int iOption2, int iOption3,
                             int iOption4);
  KORISpecObject* CreateTransformation(KORISpecObject* iReference);
  KORISpecObject* CreateAffinity(KORISpecObject* iPlane, double iRatio);
  KORISpecObject* CreateRectPattern(KORISpecObject* iFeature, KORISpecObject* iDirection,
                                    KORISpecObject* iSecondDirection, int iFirstMode, int iSecondMode, int iCount,
                                    int iSecondCount, double iSpacing, double iSecondSpacing, int iFirstKeep,
                                    int iSecondKeep, double iRotation);
  KORISpecObject* CreateCircPattern(KORISpecObject* iFeature, KORISpecObject* iAxis, KORISpecObject* iRadial,
                                    int iAngularMode, int iRadialMode, int iCount, double iRadialSpacing,
                                    double iAngle, int iRadialCount, int iKeep, double iRotation, int iRotationMode);
  // "ConstantFillet" (the edge count n, the edges, propagation, radius), "FaceFaceFillet" (the two
  // faces, radius), "KeptEdgeFillet" (n, the edges, propagation, radius, the kept-edge count m, the kept
  // edges), "TritangentFillet" (the three faces) and "VariableFillet" (propagation, variation, then
  // its ribbons as made). A "FilletRibbon" is no shape feature: its arguments are its edges and
  // (element, radius) pairs in the order given. A constant fillet of a convex line edge of a pad's box
  // gives its body the rounded edge; the other fillets output no body.
  KORISpecObject* CreateConstantFillet(const KORListValKORISpecObject_var& iEdges, int iPropagation, double iRadius);
  KORISpecObject* CreateFaceFaceFillet(KORISpecObject* iFirstFace, KORISpecObject* iSecondFace, double iRadius);
  KORISpecObject* CreateKeptEdgeFillet(const KORListValKORISpecObject_var& iEdges, int iPropagation, double iRadius,
                                       const KORListValKORISpecObject_var& iKeptEdges);
  KORISpecObject* CreateTritangentFillet(KORISpecObject* iFirstFace, KORISpecObject* iSecondFace,
                                         KORISpecObject* iRemovedFace);
  KORISpecObject* CreateVariableFillet(int iPropagation, int iVariation);
  KORISpecObject* CreateFilletRibbon(KORISpecObject* iFillet);
  int AddRibbonEdge(KORISpecObject* iRibbon, KORISpecObject* iEdge);
  int AddFilletRadius(KORISpecObject* iRibbon, KORISpecObject* iElement, double iRadius);
  // "Shell": Arg1 the removed face count n, the faces, then the inner and the outer thickness; null with a
  // face not made here or a thickness that is not finite.
  KORISpecObject* CreateShell(const KORListValKORISpecObject_var* iFaces, double iInner, double iOuter);

  // KORIPrtBooleanFactory.
  KORISpecObject* CreateRemove(KORISpecObject* iLeft, KORISpecObject* iBody);
  KORISpecObject* CreateIntersect(KORISpecObject* iLeft, KORISpecObject* iBody);
  KORISpecObject* CreateAssemble(KORISpecObject* iLeft, KORISpecObject* iBody);

  // KORIMechanicalRootFactory, KORISketchFactory.
  KORISpecObject* CreatePartBody(const char* iName);
  KORISpecObject* CreateSketch(const double* iOrigin, const double* iFirst, const double* iSecond);

  // KORIQEFFactory.
  KORIQEFPoint* AddNewPointCoord(double iX, double iY, double iZ);
  KORIQEFLine* AddNewLinePtPt(KORISpecObject* iStart, KORISpecObject* iEnd);
  KORIQEFPlane* AddNewPlane(const double* iOrigin, const double* iFirst, const double* iSecond);
  KORISpecObject* AddNewDatum(KORQEFDatumKind iKind);
  KORIQEFPoint* AddNewPointDatum(const KORMathPoint& iPoint);
  KORIQEFScaling* AddNewScaling(KORISpecObject* iFeature, KORISpecObject* iCenter, KORBaseUnknown* iRatio);
  KORIQEFLine* AddNewLinePtDir(const KORMathPoint& iOrigin, const KORMathDirection& iDirection);
  // "Join": Arg1 the curve count n, Arg2 .. Arg(n+1) the curves.
  KORIQEFAssemble* AddNewJoin(const KORListValKORISpecObject_var& iCurves);

  // KORICkeParmFactory.
  KORICkeParm* CreateReal(const char* iName, double iValue);

  // KORIPrtContCCPManagement.
  int AddNewFeature(KORISpecObject* iFeature);

  // KORIMfSynchroFailureReportMng.
  int AddMessage(KORISpecObject* iFeature, const char* iMessage);
  int GetMessageCount() const;
  const char* GetMessageText(int iIndex) const;
  KORISpecObject* GetMessageFeature(int iIndex) const;

  // KORIProduct (the part's product): a linked representation file is a member of the document of type
  // "ProductRepresentation" whose arguments are the type, the path, the name (strings) and the
  // activation (an integer). The links in the order made.
  int AddRepresentation(const char* iType, const char* iPath, const char* iName, KORISpecObject** oRepresentation,
                        int iActivate);
  std::vector<KORISpecObject*> GetRepresentations() const;
  // A string argument of a feature of the modeler (empty past them).
  static std::string GetStringArgument(KORISpecObject* iFeature, int iIndex);

  // KORIMfBRepFactory: "EdgeFeature" and "FaceFeature" of the label and the support (not joined to a tool).
  KORIMfBRepFeature* CreateEdgeFeature(const KORUnicodeString& iLabel, KORISpecObject* iSupport,
                                       KORBaseUnknown* iContainer);
  KORIMfBRepFeature* CreateFaceFeature(const KORUnicodeString& iLabel, KORISpecObject* iSupport,
                                       KORBaseUnknown* iContainer);
  // "PointOnEdge" of an edge feature of this container and a parameter in [0, 1] (not joined to a tool).
  KORISpecObject* CreatePointOnEdge(KORISpecObject* iEdge, double iParameter, KORBaseUnknown* iContainer);

  // The feature of this container behind an object, for its sketches and label builders.
  KORFeature* FindMade(const KORBaseUnknown* iObject) const { return Resolve(iObject); }

  // For the sketches of the container: whether the next call making iType is scripted to fail (the
  // call is counted), and the joining of a new feature (its name and arguments).
  bool ConsumeScriptedNull(const char* iType);
  KORFeature* Join(KORFeature* iFeature, const std::vector<KORFeature::Value>& iArguments);

  // The body that the modeler made for a feature of this container (a constant edge fillet) or, for a
  // tool, its shape: the body made by the last feature that changed the tool's solid. Null when none,
  // and null once a feature that makes no body (a pocket, a boolean, a datum) joins the tool: the
  // modeler does not know that shape, and an older body is no longer it. Sketches and wireframe
  // features (points, lines, planes, joins, scalings) leave the shape as it is. Setting holds the body.
  KORBaseUnknown* GetMadeBody(KORISpecObject* iFeature) const;
  void SetMadeBody(KORISpecObject* iFeature, KORBaseUnknown* iBody);

private:
  // The part and its main tool, as a new container holds them; taken out before a read.
  void MakeInitialFeatures();
  void DropInitialFeatures();
  bool IsPristine() const;
  // After a read: the container's state from its members and its section.
  void Rebind(const PartImage& iImage);
  void RebindFeatures(const PartImage& iImage);

  // Joins a new feature to the document and the current tool; the creation's reference goes to the caller.
  KORFeature* Place(KORFeature* iFeature, const std::vector<KORFeature::Value>& iArguments);
  // Adds arguments after those the feature holds.
  void AppendArguments(KORFeature* iFeature, const std::vector<KORFeature::Value>& iArguments);
  // The feature of this container behind an object when it is of the given type, else null.
  KORFeature* ResolveOfType(const KORBaseUnknown* iObject, const char* iType) const;
  KORFeature* SketchOf(KORISpecObject* iSketch) const;
  bool AcceptsBRep(const KORUnicodeString& iLabel, KORISpecObject* iSupport, KORBaseUnknown* iContainer,
                   const char* iType);
  KORISpecObject* MakePrism(const char* iType, KORISpecObject* iSketch, const double* iLengths, const double* iDirection);
  KORISpecObject* MakeRevol(const char* iType, KORISpecObject* iSketch);
  KORISpecObject* MakeSweep(const char* iType, KORISpecObject* iSketch, KORISpecObject* iCentre);
  KORISpecObject* MakeCut(const char* iType, KORISpecObject* iCutter, int iSide);
  KORISpecObject* MakeBoolean(const char* iType, KORISpecObject* iLeft, KORISpecObject* iBody);
  // The feature of this container behind an object handed in (itself or an adapter), or null.
  KORFeature* Resolve(const KORBaseUnknown* iObject) const;
  bool IsTool(const KORFeature* iFeature) const;
  // Forgets the shape of the tool that a new feature joins when that feature changes the solid.
  void ForgetShapeChangedBy(KORFeature* iFeature, KORFeature* iTool);

  KORFeature* _part = nullptr;
  KORFeature* _mainTool = nullptr;
  KORFeature* _currentTool = nullptr;
  std::vector<KORFeature*> _tools;
  // Every feature made here, with the tool or part that holds it.
  std::map<const KORBaseUnknown*, KORFeature*> _fathers;
  std::map<std::string, int> _callCounts;
  std::map<std::string, int> _nameCounts;
  std::vector<std::pair<std::string, int>> _scriptedNulls;
  std::vector<std::pair<std::string, KORISpecObject_var>> _messages;
  std::vector<KORFeature*> _representations;
  KORBrpGraph* _graph = nullptr;
  KORMmNamingContext* _namingContext = nullptr;
  KORGeoFactory* _geometry = nullptr;
  KORBRepFactory _brepFactory;
  std::map<const KORFeature*, KORBaseUnknown_var> _madeBodies;
};

#endif
