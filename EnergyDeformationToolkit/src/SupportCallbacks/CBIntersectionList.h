#ifndef CBIntersectionList_h
#define CBIntersectionList_h

#include <algorithm>
#include <vector>

// Cut parameters in ascending order with their continuity codes. A new parameter within tol of a kept
// one lowers that one's code instead of being added.
class CBIntersectionList
{
public:
  struct Point
  {
    double param;
    int cont;
  };

  void Add(double iParam, int iCont, double iTol)
  {
    auto pos = std::lower_bound(m_points.begin(), m_points.end(), iParam,
                                [](const Point& p, double t) { return p.param < t; });
    if (pos != m_points.begin() && iParam - (pos - 1)->param < iTol)
    {
      (pos - 1)->cont = std::min((pos - 1)->cont, iCont);
      return;
    }
    if (pos != m_points.end() && pos->param < iParam + iTol)
    {
      pos->cont = std::min(pos->cont, iCont);
      return;
    }
    m_points.insert(pos, {iParam, iCont});
  }
  const std::vector<Point>& Points() const { return m_points; }

private:
  std::vector<Point> m_points;
};

#endif
