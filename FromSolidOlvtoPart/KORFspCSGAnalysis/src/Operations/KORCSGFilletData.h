#ifndef KORCSGFilletData_h
#define KORCSGFilletData_h

#include "Services/KORCSGLegacyBlocks.h"

#include <string>
#include <vector>

// The legacy data of a fillet (its component 14): blocks of constraints, each constraint naming its
// paths by signed references, its radii and, for a variable fillet, the parameters of its radii along
// the edge. Every read stays within the length the component reports: a count or a length that leads
// past it, a negative count or a record of length 0 raises "Impossible" before anything is kept.
struct KORCSGFilletData
{
  struct Constraint
  {
    int block = 0;       // from 1
    int propagation = 0; // 0 or 1
    int type = 0;
    std::vector<int> references; // signed: the absolute value names the path, the sign orients it
    std::vector<double> radii;
    std::vector<double> lambdas;
    int variation = -1;
  };

  int nbBloc = 0;
  std::vector<int> nbCstBloc;
  int totalCst = 0;
  std::vector<Constraint> constraints;
  int isAVariable = 0;
  int keepEdge = 0;
  int tritangent = 0;
  int isAFR2 = 1;
  int multiRadiusFillet = 0;

  static KORCSGFilletData Read(const KORCSGLegacyBlock& iComponent);

  // The check phase's verdict: status 0, or 2 with the catalog key of the refusal.
  struct Verdict
  {
    int status = 0;
    std::string key;
  };
  Verdict Check() const;

  // The fillet creation the migration makes of the edge features it got (iEdges edges, iKept kept
  // edges): the type used (1, 4, 6, 7 or 8), or 0 when nothing sound can be made: no edge, no radius,
  // kept edges missing, different radii on a constant fillet, fewer edge features than the faces a
  // face-face (2) or tritangent (3) fillet takes, or a constraint type no creation handles.
  int CreationType(int iEdges, int iKept) const;
};

#endif
