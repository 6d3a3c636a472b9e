#ifndef KORCSGBooleanMigration_h
#define KORCSGBooleanMigration_h

class KORCSGBinaryOperation;

// The migration shared by the plain union and subtraction: the left operand, then the right one into
// the current body (a single primitive) or into a new body joined to the left one, then the node's
// report. 1 when both operands migrated, else 0.
enum class KORCSGBooleanKind
{
  Union,
  Substract
};
int KORCSGMigreBoolean(KORCSGBinaryOperation& ioNode, KORCSGBooleanKind iKind, int iPolarity);

#endif
