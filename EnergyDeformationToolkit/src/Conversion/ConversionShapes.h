#ifndef ConversionShapes_h
#define ConversionShapes_h

class DS_pfunc;

// One parametric direction of a kernel shape in the kernel's knot description.
struct ConversionDirection
{
  int degree = 0;
  int dof_count = 0;
  int knot_count = 0;
  const int* knot_index = nullptr;
  const double* knot = nullptr;
  int end_cond = 0;
};

// The kernel shapes the conversions make, through the toolkit's makers (journaled; current and default shape
// from dofs). Null for a description the kernel refuses: the makers' own refusals (sizes, a knot description that
// does not fit the dof count, weights not finite and positive), and knots or points not finite, which the makers
// let through. Null weights: B-spline.
DS_pfunc* ConversionMakeCurve(int image_dim, const ConversionDirection& u, const double* dofs, const double* weight);
DS_pfunc* ConversionMakeSurface(const ConversionDirection& u, const ConversionDirection& v, const double* dofs,
                                const double* weight);

// Reads a kernel curve (B-spline or NURBS) or 3-D surface through the toolkit's get functions: the arrays are the
// shape's own. False for other kinds.
bool ConversionReadCurve(DS_pfunc* pfunc, int& image_dim, ConversionDirection& u, const double*& dofs,
                         const double*& weight);
bool ConversionReadSurface(DS_pfunc* pfunc, ConversionDirection& u, ConversionDirection& v, const double*& dofs,
                           const double*& weight);

#endif
