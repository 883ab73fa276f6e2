var x; // A model block without equations is a syntax error.
model;
end;
