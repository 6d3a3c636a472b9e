#ifndef DS_square_zone_h
#define DS_square_zone_h

#include "DS_zone.h"

// An axis-aligned box of a shape's domain (corners in the shape's own coordinates, in either order).
class DS_square_zone : public DS_zone
{
public:
  // A null shape leaves the zone empty (dim 0).
  DS_square_zone(DS_pfunc* shape, const double* min_pt, const double* max_pt);
  DS_square_zone(const DS_square_zone& iOther);
  DS_square_zone& operator=(const DS_square_zone&) = delete;
  ~DS_square_zone() override;

  DS_zone* clone() override;
  int get_dim() override { return dim; }
  void shift_domain(DS_pfunc* shape, const double* offset) override;
  int scale_domain(DS_pfunc* shape, double factor) override;
  double* min_coord(int i) override { return min_pt + i; }
  double* get_min_pt() override { return min_pt; }
  double* max_coord(int i) override { return max_pt + i; }
  double* get_max_pt() override { return max_pt; }

  // Lists the shape's elements inside the box and their control points.
  void update_lists(DS_pfunc* shape);

  int dim = 0;
  double* min_pt = nullptr;
  double* max_pt = nullptr;

private:
  void release_corners();
};

#endif
