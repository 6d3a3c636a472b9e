#ifndef KORLegacyFactoryRoutines_h
#define KORLegacyFactoryRoutines_h

class KORMathPlane;

// The legacy routines of the factory, exported under their plain names.
extern "C"
{
  // Makes the holder of *iElement the current container of the current model (0: none, the former
  // container's words are kept aside in ges). Answers 0.
  int zapges(int* iElement);

  // Checks and stores the tolerance set of the current model: t1, resolution, model size, t4, t5. A
  // set equal to the stored one changes nothing. Refused (code 482, the routine name and the five
  // values in gmacer, its word 17 = 5) unless: resolution > 0; t1 >= 10 resolution; 1e5 t1 <= model
  // size <= 1e10 t1; 10 resolution <= t4 <= 100 resolution; t5 >= 10 t1; all positive. Answers 0, or 1
  // when refused.
  int settol(double* iT1, double* iResolution, double* iModelSize, double* iT4, double* iT5, int* oCode);

  // The placement of a plane for the legacy conic routines: the origin, and the rows (origin_i, first
  // direction_i, second direction_i) for i = x, y, z.
  void GetConicPlacement(const KORMathPlane& iPlane, double* oOrigin, double* oPlacement);
}

#endif
