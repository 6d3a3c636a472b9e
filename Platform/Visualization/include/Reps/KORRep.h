#ifndef KORRep_h
#define KORRep_h

#include <array>
#include <memory>
#include <vector>

class KORBoundingElement;
class KORGraphicPrimitive;
class KORGraphicAttributeSet;
class KORRender;
class KOR2DRep;

// A graphic representation: its primitives (points, polylines, triangles), each with a colour, and the
// representations below it, which it owns. The representations of the scene (custom, bag, surfacic)
// derive from it and hold graphic primitives with their attribute sets instead.
class KORRep
{
public:
  enum class Kind : int
  {
    Points = 1,
    Polyline = 2,
    Triangles = 3
  };
  struct Primitive
  {
    Kind kind = Kind::Points;
    // Red, green and blue, 0 to 255.
    std::array<int, 3> colour{255, 255, 255};
    // x, y, z of each point in turn.
    std::vector<double> coordinates;
  };

  KORRep();
  virtual ~KORRep();
  KORRep(const KORRep&) = delete;
  KORRep& operator=(const KORRep&) = delete;

  // Adds a primitive; false, with nothing added, for coordinates that are no whole number of points or
  // not finite, a polyline of fewer than two points, triangles that are no whole number of triangles,
  // no point at all, or a colour component outside 0 to 255.
  bool AddPrimitive(Kind iKind, std::vector<double> iCoordinates, std::array<int, 3> iColour = {255, 255, 255});
  const std::vector<Primitive>& GetPrimitives() const { return _primitives; }

  // Takes a representation below this one (null: nothing).
  void AddChild(std::unique_ptr<KORRep> iChild);
  const std::vector<std::unique_ptr<KORRep>>& GetChildren() const { return _children; }

  // The representations below this one, owned or only referenced (a bag's), in order.
  virtual void ListChildren(std::vector<const KORRep*>& oChildren) const;
  // The graphic primitives of this representation with their attribute sets, in order; the sub-element
  // number of each (the number a pick reports, -1 when the representation numbers none).
  virtual int GetGraphicPrimitiveCount() const { return 0; }
  virtual const KORGraphicPrimitive* GetGraphicPrimitive(int iIndex) const;
  virtual const KORGraphicAttributeSet* GetGraphicPrimitiveAttribut(int iIndex) const;
  virtual int GetGraphicPrimitiveSubElement(int iIndex) const;

  // Draws the representation into a render; the base draws the representations below it.
  virtual void DrawShading(KORRender& iRender, int iInside);
  // This representation as a 2D one drawn by code of its own, or null.
  virtual KOR2DRep* As2DRep() { return nullptr; }

  // A copy of the bounding element given; null until one is set.
  void SetBoundingElement(const KORBoundingElement& iBounding);
  const KORBoundingElement* GetBoundingElement() const { return _bounding.get(); }

private:
  std::unique_ptr<KORBoundingElement> _bounding;
  std::vector<Primitive> _primitives;
  std::vector<std::unique_ptr<KORRep>> _children;
};

#endif
