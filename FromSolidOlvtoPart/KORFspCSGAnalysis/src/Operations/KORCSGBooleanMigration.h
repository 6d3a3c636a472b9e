#ifndef KORCSGBooleanMigration_h
#define KORCSGBooleanMigration_h

class KORCSGBinaryOperation;

// The migration shared by the plain union, subtraction and intersection: the left operand, then the
// right one into the current body (a single primitive of a union or subtraction) or into a new body
// joined to the left one, then the node's report. 1 when both operands migrated (and, for an
// intersection, the join was made), else 0.
enum class KORCSGBooleanKind
{
  Union,
  Substract,
  Intersect
};
int KORCSGMigreBoolean(KORCSGBinaryOperation& ioNode, KORCSGBooleanKind iKind, int iPolarity);

#endif
