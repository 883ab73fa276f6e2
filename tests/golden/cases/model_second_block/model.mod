var y; // A second model block stops the run.
model;
y = 1;
end;
var z;
model;
z = y;
end;
