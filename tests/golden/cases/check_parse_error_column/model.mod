// A parse error stands at the token it names, not at the blank before it: after a missing ';' the '=' of the next equation.
var y k;
varexo e;
model;
y = k(-1) + e
k = y;
end;
