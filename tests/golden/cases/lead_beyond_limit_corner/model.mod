// A lag of exactly -2147483648, the least int, is beyond 100000 periods too.
var y;
varexo e;
model;
y = e(-2147483648);
end;
