#ifndef KORGraphicPrimitive_h
#define KORGraphicPrimitive_h

#include <vector>

// A graphic primitive of the scene, in single precision. It keeps its own copies of the arrays it is
// built from. Reference counted: a new primitive holds one reference, which the representation it is
// added to takes over; Destroy gives up the caller's reference.
class KORGraphicPrimitive
{
public:
  enum class Type : int
  {
    Line3D,
    Marker3D,
    ArcCircle3D,
    ArcEllipse3D,
    FixedPlane3D,
    Face3D,
    PlanarFace3D,
    Edge3D,
    Line2D,
    Marker2D,
    ArcCircle2D,
    ArcEllipse2D,
    FixedArrow3D,
    // Drawn by its own ImmediateDraw at every drawing (KORDynamicGP).
    Dynamic2D
  };

  KORGraphicPrimitive(const KORGraphicPrimitive&) = delete;
  KORGraphicPrimitive& operator=(const KORGraphicPrimitive&) = delete;

  virtual Type GetType() const = 0;

  void AddRef() { ++_count; }
  // Gives up one reference; the last one deletes the primitive.
  void Release();
  int GetReferenceCount() const { return _count; }
  static void Destroy(KORGraphicPrimitive* iPrimitive)
  {
    if (iPrimitive)
      iPrimitive->Release();
  }

  // What a pick ray is tested against, in 3D world coordinates (empty for 2D primitives): the
  // points of the polylines the primitive draws (each polyline appended as its points, with the
  // point count of each in oCounts; a marker gives one polyline of one point per point), and the
  // corners of its triangles (nine floats each).
  virtual void GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const;
  virtual void GetPickTriangles(std::vector<float>& oCorners) const;

protected:
  KORGraphicPrimitive() = default;
  virtual ~KORGraphicPrimitive() = default;

private:
  int _count = 1;
};

#endif
