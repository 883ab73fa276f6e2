var y cons kap;
varexo e;
model;
y = cons + kap(-1);
kap = e*y;
end;
