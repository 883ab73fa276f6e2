// Declarations write nothing; periods writes its line where it stands.
var y, k h;
varexo e1-e3;
varrecur w;
parameters alpha beta;
_longnames;
periods 40;
periods = 40;
alpha = 0.36;
