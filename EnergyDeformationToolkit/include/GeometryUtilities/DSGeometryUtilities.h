#ifndef DSGeometryUtilities_h
#define DSGeometryUtilities_h

// Small vector arithmetic, distances, intersections, boxes, frames and index maps shared by the kernel.
// Points are plain arrays of doubles; tolerances come from DS_tolerance at each call.

double DS_dot(int n, const double* a, const double* b);
double DS_dot_3d(const double* a, const double* b);
double DS_dot_2d(const double* a, const double* b);
double DS_size_sq(int n, const double* v);
double DS_size(int n, const double* v);
double DS_size_2d(const double* v);
double DS_dist_sq(const double* p, const double* q, int n);
void DS_cross_3d(const double* a, const double* b, double* out);
void DS_add_3d(const double* a, const double* b, double* out);
void DS_add(int n, const double* a, const double* b, double* out);
void DS_sub_2d(const double* a, const double* b, double* out);
void DS_sub_3d(const double* a, const double* b, double* out);
void DS_sub(int n, const double* a, const double* b, double* out);
void DS_lin_comb_3d(double s, const double* a, double t, const double* b, double* out);
void DS_lin_comb(int n, double s, const double* a, double t, const double* b, double* out);
// out = s*y - t*x.
void DS_lin_diff(int n, double s, double t, const double* x, const double* y, double* out);
void DS_scale_3d(const double* v, double s, double* out);
void DS_scale(int n, const double* v, double s, double* out);
void DS_copy_3d(const double* src, double* dst);
// Return the length; a vector shorter than DS_tolerance * 0.001 is left as it is.
double DS_normalize_3d(double* v);
double DS_normalize_2d(double* v);
double DS_angle_3d(const double* a, const double* b);
// -1 for a vanishing vector, 1 when parallel within sin_tol, else 0.
int DS_vecs_are_parallel_3d(const double* a, const double* b, double sin_tol);
int DS_vecs_are_parallel_2d(const double* a, const double* b, double sin_tol);

// Lines a + t(b - a).
double DS_dist_sq_to_line(const double* x, const double* a, const double* b, int n, double* t);
double DS_closest_pts_on_lines(const double* a1, const double* b1, const double* a2, const double* b2, int n,
                               double* t1, double* t2);
double DS_line_polyline_dist_sq(const double* a, const double* b, const double* pts, int count, int n,
                                double* t_line, int* seg, double* t_seg);
int DS_xsect_line_with_plane(const double* normal, const double* plane_pt, const double* a, const double* b,
                             double* t, double* pt);
// Intersections (0, 1 or 2) of the 2-D line a-b with center + cos(angle) axis1 + sin(angle) axis2; t, angle
// hold two values, pt two points.
int DS_xsect_segment_with_ellipse(const double* a, const double* b, const double* center, const double* axis1,
                                  const double* axis2, double* t, double* angle, double* pt);
int DS_solve_quadratic(double a, double b, double c, double* roots);

// Boxes.
int DS_clip_domain_box(int n, const double* minA, const double* maxA, const double* minB, const double* maxB,
                       double* lo, double* hi);
int DS_clip_domain_box_strict(int n, const double* minA, const double* maxA, const double* minB,
                              const double* maxB, double* lo, double* hi);
double DS_box_fraction(int n, const double* minA, const double* maxA, const double* minB, const double* maxB);

// Frames.
void DS_make_perp_frame(double* dir, double* out1, double* out2);
int DS_normal_from_tangents(int domain_dim, int image_dim, double* t1, double* t2, double* out);

// Index maps.
int DS_packed_index(int a, int b, int n);
int DS_invert_index_map(const int* map, int count, int* inv, int len);

#endif
