#ifndef KORRep_h
#define KORRep_h

#include <array>
#include <memory>
#include <vector>

// A graphic representation: its primitives (points, polylines, triangles), each with a colour, and the
// representations below it, which it owns.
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

  KORRep() = default;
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

private:
  std::vector<Primitive> _primitives;
  std::vector<std::unique_ptr<KORRep>> _children;
};

#endif
