#ifndef DSFitSourceCache_h
#define DSFitSourceCache_h

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

// The source values of a fit at the quadrature points of one element, kept by the element's exact bounds. A
// refinement that refits after each split finds every element it did not split here: the points, and so the
// values, of an element are a function of its bounds alone.
class DSFitSourceCache
{
public:
  using Bounds = std::array<double, 4>; // lo u, lo v, hi u, hi v (v 0 for a curve)

  const std::vector<double>* find(const Bounds& iBounds) const;
  void store(const Bounds& iBounds, const std::vector<double>& iValues);

private:
  struct Hash
  {
    std::size_t operator()(const Bounds& iBounds) const;
  };
  std::unordered_map<Bounds, std::vector<double>, Hash> _values;
};

#endif
