#ifndef KORTransfoUnknown_h
#define KORTransfoUnknown_h

#include <memory>
#include <unordered_map>

class KORAssociation;
class KORCurve;
class KORGeometry;
class KORITOVObject;
class KORMapGeoToAssoc;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORSurLimits;
class KORSurface;
class KORTransfoManager;

// The decisions of a transformation manager about individual objects: which objects the set reaches
// (FindLinks), which of them may stay unchanged (the invariance tests and AnalysisOfLinks), which
// parameters periodic supports must still hold after the transformation (the boxes), and the image
// of each object. A variant lives as long as its manager and is created at the manager's first Add.
//
// An object found through links is invariant when its own test and CheckInvarianceOfLinks both
// hold; each variant then says what image an invariant and a changed object get (ImageOfFound), and
// what image an added object gets (ImageOfAdded).
class KORTransfoUnknown
{
public:
  enum KORScanMode
  {
    KORScanShare = 0,        // sharing kinds
    KORScanDuplicateAll = 1, // every object found is marked changed
    KORScanReplace = 2       // users inside the set are counted, so that objects can move in place
  };

  KORTransfoUnknown(KORTransfoManager& iManager, int iKind, int iImagesExplicit);
  KORTransfoUnknown(const KORTransfoUnknown&) = delete;
  KORTransfoUnknown& operator=(const KORTransfoUnknown&) = delete;
  virtual ~KORTransfoUnknown();

  // Scans the added objects, analyses the set and gives every added object its image; with iRerun
  // the set is kept and only analysed again.
  virtual void Run(KORMapGeoToAssoc& ioMap, int iRerun);
  virtual void Compute(KORGeometry* iObject, KORMapGeoToAssoc& ioMap, KORGeometry*& oImage);
  virtual void ComputeUV(KORSurface* iSurface, KORMapGeoToAssoc& ioMap, KORSurface*& oImage,
                         KORMathTransformation2D*& oTransformation);
  virtual void ComputeW(KORCurve* iCurve, KORMapGeoToAssoc& ioMap, KORCurve*& oImage,
                        KORMathTransformation1D*& oTransformation);
  // Answers 0 or 1, cached in the object's association.
  virtual short IsInvariant(KORGeometry* iObject, KORMapGeoToAssoc& ioMap);
  virtual short IsInvariantW(KORCurve* iCurve, KORMapGeoToAssoc& ioMap, KORMathTransformation1D* oTransformation);
  virtual short IsInvariantUV(KORSurface* iSurface, KORMapGeoToAssoc& ioMap,
                              KORMathTransformation2D* oTransformation);
  virtual void FindLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode iMode);
  virtual short CheckInvarianceOfLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap);
  virtual void AnalysisOfLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode iMode);

  // 0 when the image (computed when needed) is the unchanged object itself, else 1.
  int IsModified(KORGeometry* iObject, KORMapGeoToAssoc& ioMap);

protected:
  enum Form
  {
    GeneralForm,
    SurfaceForm,
    CurveForm
  };

  virtual KORScanMode FindScanMode() const { return KORScanShare; }
  virtual KORScanMode AnalysisScanMode() const { return FindScanMode(); }
  virtual KORITOVObject* ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation) = 0;
  virtual KORITOVObject* ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation, bool iInvariant,
                                      Form iForm) = 0;
  // The name a refused Compute raises with.
  virtual const char* ComputeName(Form iForm) const;
  // False for a variant whose images of found objects do not depend on their invariance.
  virtual bool TestsInvariance() const { return true; }

  // The images of the first iCount entries that are added and have none.
  void GiveImagesToAdded(KORMapGeoToAssoc& ioMap, int iCount, bool iAddedOnly);
  // The invariance test of the object's form (without parameter transformation).
  short IsInvariantAnyForm(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap);
  void MarkChanged(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap);
  // The object and everything below it lose one user counted inside the set.
  void DecreaseCounts(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap);
  // Use count equal to the users counted inside the set, modifiable, and implicit unless added.
  static bool MayMoveInPlace(KORITOVObject* iObject, const KORAssociation& iAssociation);
  KORITOVObject* MoveInPlace(KORITOVObject* iObject);
  KORITOVObject* CloneAndMove(KORITOVObject* iObject);
  [[noreturn]] void RefuseCompute(Form iForm) const;

  KORTransfoManager& _manager;
  int _imagesExplicit;
  int _lastAnalysed = -1;
  int _kind;

private:
  KORITOVObject* ImageOf(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, Form iForm);
  // For an object found through links: its invariance, storing the parameter transformation.
  bool IsInvariantFound(KORITOVObject* iObject, KORAssociation& ioAssociation, KORMapGeoToAssoc& ioMap, Form iForm);
  // Periodic supports keep the parameters that the scanned object uses of them.
  void AddUsedParameters(KORITOVObject* iScanned, KORITOVObject* iLinked, KORAssociation& ioLinked,
                         KORMapGeoToAssoc& ioMap);
  // An imposed image must hold the parameters used of a periodic object.
  void CheckBox(KORITOVObject* iObject, KORITOVObject* iImage, KORAssociation& ioAssociation);
  const KORSurLimits& PCurveBox(KORITOVObject* iPCurve);

  std::unordered_map<const KORITOVObject*, std::unique_ptr<KORSurLimits>> _pcurveBoxes;
};

#endif
