var y cons kap; // A small model with a lag and a lead, written out whole.
varexo e;
model;
y = cons + kap(-1);
kap = e*y;
cons(+1) = kap;
end;
