// A lead beyond 100000 periods on a '#' line, with its sign written apart.
var y;
varexo e;
model;
# a = e(+100001);
y = a;
end;
