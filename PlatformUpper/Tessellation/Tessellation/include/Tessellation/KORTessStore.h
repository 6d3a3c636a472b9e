#ifndef KORTessStore_h
#define KORTessStore_h

class KORCell;
class KORFace;
class KORTessPointIter;
class KORTessStripeIter;
class KORTessTrianIter;

// The receiver a body's tessellation (KORTessellate) fills cell by cell. The tessellator asks
// DoYouNeed for each edge and face before tessellating it and calls the store's operation with iNew
// 1 and the cell's data when needed, with iNew 0 and no data when not (nor when the cell serves
// KORISavedMesh with a mesh saved under the settings' sag, step and angle and the cell's side key,
// 0 for edges). The base stores nothing.
class KORTessStore
{
public:
  KORTessStore() = default;
  KORTessStore(const KORTessStore&) = delete;
  KORTessStore& operator=(const KORTessStore&) = delete;
  virtual ~KORTessStore();

  // 1 when the cell must be tessellated, 0 when the store already holds what it needs of it.
  virtual unsigned char DoYouNeed(KORCell* iCell);
  // A vertex at iCoordinates (three reals).
  virtual void StoreVertex(KORCell* iVertex, const double* iCoordinates, int iNew, void* iExtra);
  // An edge as iCount points of 3 floats each, from its start to its end vertex; the array is the
  // tessellator's.
  virtual void StoreEdge(KORCell* iEdge, int iNew, long iCount, const float* iPoints);
  // A face's mesh, triangles only: iVolume 1 when the face bounds a volume; iSide the side key,
  // minus the product of the face's orientation in its volume and its own orientation (0 without a
  // volume); iPlane 1 for a planar mesh. Fans and polygons are never delivered (0 and null).
  virtual void StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                         KORTessPointIter* iPoints, long iNumberOfStrips, KORTessStripeIter* iStrips,
                         long iNumberOfFans, KORTessStripeIter* iFans, long iNumberOfPolygons,
                         KORTessStripeIter* iPolygons, long iNumberOfTriangles, KORTessTrianIter* iTriangles);

  // Asks for edges as point numbers of their faces' meshes; this tessellation answers with float
  // polylines whatever is asked, and says so through IsCurveDataAsPointsFaceServed.
  void AskForCurveDataAsPointsFace() { _pointsFaceAsked = 1; }
  int IsCurveDataAsPointsFaceAsked() const { return _pointsFaceAsked; }
  static int IsCurveDataAsPointsFaceServed() { return 0; }

private:
  int _pointsFaceAsked = 0;
};

#endif
