var y; // Leads and lags after the model block move no bounds.
varexo e;
model;
y = y(-1) + e;
end;
initval;
y = 1;
e = e(-1) + e(-3);
end;
shocks;
var e;
periods 1 2:3;
values 0.1 0.2;
end;
