// drop is an option of stoch_simul, irf and disp_moments, not of resol.
resol(order = 1);
resol(order = 1,
      drop = 3);
steady;
