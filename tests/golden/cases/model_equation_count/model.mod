var y cons kap; // Fewer equations than endogenous variables stop the run.
varexo e;
model;
y = cons + kap(-1);
kap = e*y;
end;
