var y; // endval before the model block stops the run.
varexo e;
endval;
y = 1;
end;
model;
y = e;
end;
